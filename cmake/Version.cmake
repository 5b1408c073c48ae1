# The version comes from project() alone: murko_version carries it as a generated header
# (murkoversion.h) for the about box, `murko --version` and `murko-par --version`.
configure_file(${CMAKE_CURRENT_LIST_DIR}/murkoversion.h.in ${PROJECT_BINARY_DIR}/generated/murkoversion.h @ONLY)
add_library(murko_version INTERFACE)
target_include_directories(murko_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
