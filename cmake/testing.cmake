# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# How a test that cannot run is handled. A test that cannot run in a build
# by the build's nature (a static library has no ABI to compare, a cross
# build no native compiler) is not registered there, and the configure says
# so. A test that needs a tool which is not installed is registered as
# skipped, with the package to install; but where CI is set in the
# environment, as CI services and .ci/run set it, the missing tool stops the
# configure: CI installs every tool its builds use, and skips nothing.

# data_test_not_here(NAME REASON...): NAME is not registered in this build,
# for the REASON that the strings make together. A NAME with * stands for
# every test it matches.
function(data_test_not_here name)
  string(CONCAT reason ${ARGN})
  message(STATUS "Test ${name} is not registered: ${reason}")
  set_property(GLOBAL APPEND PROPERTY DATA_TESTS_NOT_HERE "${name}")
endfunction()

# data_write_test_names(): writes test-names.cmake in the build folder, a
# CMake script that sets data_registered and data_not_here, the tests this
# configure registered in every folder and those it said it did not. Called
# at the end of the configure, when both are known.
function(data_write_test_names)
  set(file "${PROJECT_BINARY_DIR}/test-names.cmake")
  set(registered "")
  set(folders "${PROJECT_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_directory_property(tests DIRECTORY "${folder}" TESTS)
    get_directory_property(subfolders DIRECTORY "${folder}" SUBDIRECTORIES)
    list(APPEND registered ${tests})
    list(APPEND folders ${subfolders})
  endwhile()
  get_property(not_here GLOBAL PROPERTY DATA_TESTS_NOT_HERE)
  file(WRITE "${file}" "set(data_registered [==[${registered}]==])\n"
                       "set(data_not_here [==[${not_here}]==])\n")
  list(LENGTH not_here count)
  list(JOIN not_here " " names)
  message(STATUS "Tests not registered in this build: ${count}, each said above: ${names}")
endfunction()

# data_test_needs(NAME TOOL PACKAGE): NAME cannot run without TOOL, which
# Debian's PACKAGE installs.
function(data_test_needs name tool package)
  set(reason "needs ${tool} (Debian: apt-get install ${package})")
  if("$ENV{CI}")
    message(FATAL_ERROR "Test ${name} ${reason}, and CI skips nothing.")
  endif()
  message(STATUS "Test ${name} is skipped: ${reason}")
  add_test(NAME ${name} COMMAND "${CMAKE_COMMAND}" -E echo "skipped: ${reason}")
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
endfunction()
