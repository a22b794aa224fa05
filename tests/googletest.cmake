# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Provides GoogleTest. An installed one comes first (a distribution's,
# vcpkg's, Homebrew's). Without one that fits this build, the source tree named by
# FETCHCONTENT_SOURCE_DIR_GOOGLETEST is built, or else release 1.12.1 is
# downloaded and checked against its hash. GoogleTest is built as a static
# library whatever BUILD_SHARED_LIBS says, so that no test depends on finding
# its DLL; the function's scope keeps that choice from the rest of this file.
function(data_build_googletest)
  if(GTest_CONSIDERED_CONFIGS)
    string(CONCAT why "The installed GoogleTest (${GTest_CONSIDERED_CONFIGS}, version "
                      "${GTest_CONSIDERED_VERSIONS}) does not fit this build: it is older than "
                      "1.10 or built for another architecture")
  elseif(CMAKE_CROSSCOMPILING)
    string(CONCAT why "Cross-compiling, give a GoogleTest source tree to build for the target "
                      "with -DFETCHCONTENT_SOURCE_DIR_GOOGLETEST=DIR (Debian's googletest "
                      "package has one in /usr/src/googletest): an installed GoogleTest "
                      "serves the build machine only")
  else()
    string(CONCAT why "No installed GoogleTest was found (Debian/Ubuntu: apt-get install "
                      "libgtest-dev, Fedora: dnf install gtest-devel, macOS: brew install "
                      "googletest, Windows: vcpkg install gtest with vcpkg's toolchain file)")
  endif()

  set(url https://github.com/google/googletest/archive/refs/tags/release-1.12.1.tar.gz)
  set(hash SHA256=81964fe578e9bd7c94dfdb09c8e4d6e6759e19967e397dbea48d1c10e45d0df2)
  if(FETCHCONTENT_SOURCE_DIR_GOOGLETEST)
    if(NOT EXISTS "${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}/CMakeLists.txt")
      message(FATAL_ERROR "${why}, and the GoogleTest source tree "
                          "${FETCHCONTENT_SOURCE_DIR_GOOGLETEST} given to build was not found "
                          "(Debian: apt-get install googletest).")
    endif()
    message(STATUS "GoogleTest is built from ${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}.")
  else()
    # Downloaded here rather than by FetchContent, whose retries keep a
    # machine without a network waiting for a minute and more. FetchContent
    # then checks the hash.
    set(archive "${CMAKE_CURRENT_BINARY_DIR}/googletest-release-1.12.1.tar.gz")
    if(NOT EXISTS "${archive}")
      message(STATUS "${why}, so GoogleTest 1.12.1 is downloaded.")
      file(DOWNLOAD "${url}" "${archive}.part" STATUS status INACTIVITY_TIMEOUT 15 TIMEOUT 300)
      list(GET status 0 failed)
      if(failed)
        file(REMOVE "${archive}.part")
        list(GET status 1 problem)
        message(
          FATAL_ERROR
            "${why}, and GoogleTest 1.12.1 could not be downloaded from ${url} (${problem}). "
            "Build a local GoogleTest source tree with -DFETCHCONTENT_SOURCE_DIR_GOOGLETEST=DIR "
            "(Debian's googletest package has one in /usr/src/googletest), or configure with "
            "-DBUILD_TESTING=OFF.")
      endif()
      file(RENAME "${archive}.part" "${archive}")
    endif()
    set(url "${archive}")
  endif()

  include(FetchContent)
  if(POLICY CMP0135)
    cmake_policy(SET CMP0135 NEW) # extracted files are dated when extracted
  endif()
  FetchContent_Declare(googletest URL "${url}" URL_HASH "${hash}")
  # Link the same C runtime as the tests under MSVC, and install nothing.
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(BUILD_SHARED_LIBS OFF)
  FetchContent_MakeAvailable(googletest)
  # GoogleTest's sources are not held to this project's warnings and lint.
  foreach(target IN ITEMS gtest gtest_main)
    target_compile_options(${target} PRIVATE $<IF:$<CXX_COMPILER_ID:MSVC>,/w,-w>)
    set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "" CXX_CPPCHECK "")
  endforeach()
endfunction()

find_package(GTest 1.10 CONFIG QUIET)
if(GTest_FOUND)
  message(STATUS "GoogleTest ${GTest_VERSION}: the installed one in ${GTest_DIR}")
else()
  data_build_googletest()
endif()
include(GoogleTest)
