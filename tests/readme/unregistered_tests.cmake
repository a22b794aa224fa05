# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Fails unless README.md quotes the line with which this build's configure
# names the tests it leaves unregistered ("-- Tests not registered in this
# build: ..."), as NAMES (written by data_write_test_names) gives them.
#
#   cmake -D README=README.md -D NAMES=build/test-names.cmake -P unregistered_tests.cmake
include("${NAMES}")
list(LENGTH data_not_here count)
list(JOIN data_not_here " " names)
set(line "-- Tests not registered in this build: ${count}, each said above: ${names}")
file(STRINGS "${README}" quoted REGEX "^-- Tests not registered in this build: ")
if(NOT quoted STREQUAL line)
  message(FATAL_ERROR "${README} quotes\n  ${quoted}\nwhere this configure says\n  ${line}")
endif()
message(STATUS "${README} quotes this configure's line: ${line}")
