# A layer is one library made of every .cpp in its folder; its tests are every .cpp in the
# mirrored Tests/ folder, linked into one test program.

set(TESSARC_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
    -Woverloaded-virtual -Wnull-dereference -Wformat=2
    # clang also flags every float read into a double expression, which the mesh code does by design.
    $<$<CXX_COMPILER_ID:GNU>:-Wdouble-promotion>)

# tessarc_add_layer(<target> SHARED|STATIC [EXPORT_DEFINE <macro>] [DEPENDS <targets>...])
function(tessarc_add_layer target kind)
  cmake_parse_arguments(LAYER "" "EXPORT_DEFINE" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} ${kind} ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${LAYER_DEPENDS})
  target_compile_options(${target} PRIVATE ${TESSARC_WARNINGS})
  if(LAYER_EXPORT_DEFINE)
    target_compile_definitions(${target} PRIVATE ${LAYER_EXPORT_DEFINE})
  endif()
endfunction()

# tessarc_add_tests(<target> DEPENDS <targets>...)
function(tessarc_add_tests target)
  cmake_parse_arguments(TESTS "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${TESTS_DEPENDS} GTest::gmock_main)
  # Test code is mostly assertion macros: optimising it costs more build time than it saves.
  target_compile_options(${target} PRIVATE ${TESSARC_WARNINGS} -O1)
  # GoogleTest's headers dominate the compile time of a test file: parse them once per program.
  target_precompile_headers(${target} PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120)
endfunction()
