# orv_layer(<target> <folder> [FLAT]): one static library from the C++ sources of <folder> and
# of its subfolders (the subsystem folders of a layer); FLAT takes the folder's own sources only,
# for a folder whose subfolders hold other targets.
# A folder without sources yet gives an interface target, so that dependants link
# to it unchanged once its first source arrives.
function(orv_layer target folder)
  cmake_parse_arguments(LAYER "FLAT" "" "" ${ARGN})
  set(glob GLOB_RECURSE)
  if(LAYER_FLAT)
    set(glob GLOB)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/${folder}/*.c")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_compile_options(${target} PRIVATE ${ORV_WARNINGS})
    set_property(TARGET ${target} PROPERTY ORV_KIND static)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    set_property(TARGET ${target} PROPERTY ORV_KIND interface)
  endif()
endfunction()

# orv_layer_link(<target> <deps>...): links a layer to what it uses, whatever kind of
# target orv_layer made of it.
function(orv_layer_link target)
  get_property(kind TARGET ${target} PROPERTY ORV_KIND)
  if(kind STREQUAL "static")
    target_link_libraries(${target} PUBLIC ${ARGN})
  else()
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# orv_test_suite(<folder>): one GoogleTest executable from tests/<folder>/*.cpp,
# linked to the given libraries; each test is registered with CTest.
function(orv_test_suite folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "test_${folder}")
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/tests")
  target_compile_options(${name} PRIVATE ${ORV_WARNINGS})
  orv_test_target(${name})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "ORV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# orv_test_target(<target>): the build settings of code that only tests run. Under the
# sanitizers (CI's build) test code compiles at -O0, where the test framework's macros cost a
# quarter of their optimised compile time, with the test framework and the standard library
# read once per target from a precompiled header. The ordinary build keeps every test unit
# standing on its own includes, so a missing include still fails there. Test code leaves out
# the undefined-behaviour checks of each pointer's alignment and nullness, whose data at -O0 is
# most of a test unit's static data and is read at every test's start: a null pointer that
# test code follows still ends its test with AddressSanitizer's report, and the system's own
# code keeps every check.
function(orv_test_target target)
  if(ORV_SANITIZE)
    target_compile_options(${target} PRIVATE -O0 -fno-sanitize=alignment,null)
    target_precompile_headers(${target} PRIVATE
      <gtest/gtest.h> <gmock/gmock.h> <algorithm> <functional> <map> <memory> <string> <vector>)
  endif()
endfunction()
