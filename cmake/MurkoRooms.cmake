# Each room of src/ is a link boundary. A room's headers are reachable only through an include
# root of its own in the build tree, which holds links to them: a library sees another room's
# headers only when it links that room's library, so the linker keeps the layers, not a regex.
#
# murko_room(<room> [INTERNAL <header>...]) makes the roots of src/<room>: the public one with
# every header but the INTERNAL ones, and a private one with those.
function(murko_room room)
  cmake_parse_arguments(R "" "" "INTERNAL" ${ARGN})
  set(source ${PROJECT_SOURCE_DIR}/src/${room})
  set(public ${CMAKE_BINARY_DIR}/rooms/public/${room})
  set(private ${CMAKE_BINARY_DIR}/rooms/private/${room})
  file(REMOVE_RECURSE ${public} ${private})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.h)
  foreach(header IN LISTS headers)
    if(header IN_LIST R_INTERNAL)
      set(link ${private}/${room}/${header})
    else()
      set(link ${public}/${room}/${header})
    endif()
    get_filename_component(folder ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${source}/${header} ${link} SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY ${public} ${private})
endfunction()

# Gives a library of a room that room's include roots: the public one to whoever links it.
function(murko_room_library target room)
  target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/rooms/public/${room}
                                       PRIVATE ${CMAKE_BINARY_DIR}/rooms/private/${room})
endfunction()
