# The game: the screen `murko`, its handlers (this folder, play/, lines/, gamble/) and the host.
add_library(murko_game STATIC
  ${CMAKE_CURRENT_LIST_DIR}/game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/murkoscreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/realhost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/creditinput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup.cpp)
target_include_directories(murko_game PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(murko_game PUBLIC murko_core murko_art murko_sound murko_settings murko_display
                      Qt6::Widgets Qt6::Gui Qt6::Core)
murko_warnings(murko_game)
