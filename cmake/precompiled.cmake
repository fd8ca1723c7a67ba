# Precompiled headers. Nearly every translation unit includes nlohmann/json, fmt and
# much of the standard library, and every test GoogleTest; these are compiled once per
# build into two shared precompiled headers, one for libraries and programs and one
# (with GoogleTest) for the tests, and every target of ours reuses one of them. The
# sources still include what they use, so -DMARIONETTE_PCH=OFF builds the same code
# without them.
option(MARIONETTE_PCH "Precompile the common third-party and standard headers" ON)
include(${CMAKE_CURRENT_LIST_DIR}/precompiled_headers.cmake)

if(MARIONETTE_PCH)
  # ccache caches a compile that uses a precompiled header only with this sloppiness;
  # without it every such compile would run uncached.
  set(launcher "${CMAKE_CXX_COMPILER_LAUNCHER}")
  if(launcher)
    list(GET launcher 0 program)
    get_filename_component(program "${program}" NAME)
    if(program STREQUAL "ccache")
      set(sloppiness "$ENV{CCACHE_SLOPPINESS}")
      list(APPEND sloppiness pch_defines time_macros include_file_mtime include_file_ctime)
      list(JOIN sloppiness "," sloppiness)
      set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=${sloppiness} ${launcher})
    endif()
  endif()

  # Each header belongs to an object library of one empty file, with the flags of the
  # targets that reuse it.
  set(pch_source ${CMAKE_BINARY_DIR}/marionette_pch.cpp)
  file(CONFIGURE OUTPUT ${pch_source} CONTENT "")
  add_library(marionette_pch OBJECT ${pch_source})
  target_link_libraries(marionette_pch PRIVATE nlohmann_json::nlohmann_json fmt::fmt)
  target_precompile_headers(marionette_pch PRIVATE ${MARIONETTE_PCH_HEADERS})
  marionette_warnings(marionette_pch)
  if(MARIONETTE_TESTS)
    add_library(marionette_pch_tests OBJECT ${pch_source})
    target_link_libraries(marionette_pch_tests PRIVATE nlohmann_json::nlohmann_json fmt::fmt GTest::gtest)
    target_precompile_headers(marionette_pch_tests PRIVATE ${MARIONETTE_PCH_HEADERS} <gtest/gtest.h>)
    marionette_warnings(marionette_pch_tests)
  endif()
endif()

# marionette_precompiled(<target> [TESTS]): <target> compiles with the shared
# precompiled header (the one with GoogleTest when TESTS is given).
function(marionette_precompiled target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  if(NOT MARIONETTE_PCH)
    return()
  endif()
  # A precompiled header is used only where the macros its headers test are defined
  # the same way (fmt's FMT_SHARED, GoogleTest's GTEST_HAS_PTHREAD): the reusing
  # target gets the definitions those libraries give, whether it links them or not.
  set(pch marionette_pch)
  set(libs fmt::fmt)
  if(ARG_TESTS)
    set(pch marionette_pch_tests)
    list(APPEND libs GTest::gtest)
  endif()
  foreach(lib ${libs})
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>)
  endforeach()
  target_precompile_headers(${target} REUSE_FROM ${pch})
  # libstdc++ silences its own false array-bounds and string-operation warnings with
  # diagnostic pragmas, which g++ before 13 does not keep in a precompiled header: with
  # one, std::string code inlined into ours would warn falsely.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
endfunction()
