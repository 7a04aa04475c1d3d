# The standard and library headers most sources include are parsed once, not once per source: they
# made up much of every compile. One precompiled header serves every library and one every test
# program (they differ in optimisation, which a precompiled header must match); a header of each
# target's own cost a quarter of an hour of CPU time per build tree and 6 GB of disk.
option(QOVA_PCH "Precompile the common standard and library headers" ON)
set(QOVA_PCH_HEADERS <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <functional> <map>
  <memory> <optional> <set> <sstream> <string> <string_view> <unordered_map> <utility> <variant>
  <vector> <fmt/format.h> <tsl/ordered_map.h> <nlohmann/json.hpp> <SDL.h>)
set(QOVA_TEST_PCH_HEADERS <gtest/gtest.h> <gmock/gmock.h>)
# qova_precompile(<target> LIBRARY|TEST)
function(qova_precompile target kind)
  if(NOT QOVA_PCH)
    return()
  endif()
  set(donor qova_pch_${kind})
  if(NOT TARGET ${donor})
    # The donor holds nothing but the header; it is made at first use so that it has the compile
    # options of the targets that reuse it.
    set(stub "${CMAKE_BINARY_DIR}/${donor}.cpp")
    file(WRITE "${stub}" "// holds the shared precompiled header\n")
    add_library(${donor} STATIC "${stub}")
    target_link_libraries(${donor} PRIVATE SDL2::SDL2 nlohmann_json::nlohmann_json tsl::ordered_map fmt::fmt)
    set(headers ${QOVA_PCH_HEADERS})
    if(kind STREQUAL "TEST")
      target_link_libraries(${donor} PRIVATE GTest::gtest GTest::gmock)
      qova_test_code(${donor})
      list(APPEND headers ${QOVA_TEST_PCH_HEADERS})
    endif()
    target_precompile_headers(${donor} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
endfunction()

# Sources are compiled in batches, each batch joined into one translation unit: the headers a
# batch shares are parsed and their inline code compiled once per batch instead of once per source,
# which more than halves the CPU time of a cold build. Renamed file-local helpers keep joined files apart.
option(QOVA_UNITY "Compile sources in batches joined into one translation unit" ON)
# Eight: sixteen saved under a tenth more CPU time, but made each unit heavier and a one-file
# rebuild twice as long.
set(QOVA_UNITY_BATCH_SIZE 8 CACHE STRING "Sources joined into one translation unit")
if(QOVA_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${QOVA_UNITY_BATCH_SIZE})
  # GCC takes every joined source but the first for a header, and warns of each test fixture kept in
  # an anonymous namespace as it would of one in a header.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
  endif()
endif()

# One static library per source folder. Sources are globbed so adding a file needs no edit here.
# qova_library(<name> [DIRS subfolder...] [NEEDS lib...] [EXTERNAL target...])
function(qova_library name)
  cmake_parse_arguments(Q "" "" "DIRS;NEEDS;EXTERNAL;EXCLUDE" ${ARGN})
  set(dir "${CMAKE_CURRENT_SOURCE_DIR}")
  if(Q_DIRS)
    set(globs "")
    foreach(d ${Q_DIRS})
      list(APPEND globs "${dir}/${d}/*.cpp")
    endforeach()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${globs})
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  endif()
  foreach(ex ${Q_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${dir}/${ex}/")
  endforeach()
  if(NOT srcs)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// empty library\n")
    set(srcs "${stub}")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${Q_NEEDS} ${Q_EXTERNAL})
  qova_precompile(${name} LIBRARY)
endfunction()

# A test's own code is compiled for a quick build, not for speed: the code it tests keeps its
# libraries' optimisation, and the test code is mostly the test macros, which took half again as long
# to compile optimised (twice as long under the sanitizers) for no run time worth having.
function(qova_test_code target)
  if(QOVA_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  else()
    target_compile_options(${target} PRIVATE -Og)
  endif()
  # GoogleTest's Test declares a Setup() on purpose, to catch a misspelt SetUp; a fixture's own Setup
  # helper hides it, which clang would report in every such fixture.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Wno-overloaded-virtual)
  endif()
endfunction()

# qova_test(<name> DIR <tests subfolder> NEEDS lib...): one GoogleTest executable per source folder.
function(qova_test name)
  cmake_parse_arguments(Q "" "" "DIRS;NEEDS" ${ARGN})
  set(globs "")
  foreach(d ${Q_DIRS})
    list(APPEND globs "${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp")
  endforeach()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${globs})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${Q_NEEDS} qova_test_support GTest::gtest GTest::gmock)
  qova_precompile(${name} TEST)
  qova_test_code(${name})
  target_compile_definitions(${name} PRIVATE QOVA_CONTENT_DIR="${QOVA_CONTENT_DIR}"
                                             QOVA_TEST_TMP="${CMAKE_BINARY_DIR}/test_tmp")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# qova_bench(<name> SOURCES ... NEEDS ...)
function(qova_bench name)
  cmake_parse_arguments(Q "" "" "SOURCES;NEEDS" ${ARGN})
  add_executable(${name} ${Q_SOURCES})
  target_link_libraries(${name} PRIVATE ${Q_NEEDS} benchmark::benchmark)
  # Benchmarks share the tests' helpers for loading the shipped pack.
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE QOVA_CONTENT_DIR="${QOVA_CONTENT_DIR}")
endfunction()
