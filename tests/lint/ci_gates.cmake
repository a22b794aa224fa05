# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Fails unless CI's gates (.ci/run) and the workflow presets agree: every
# workflow preset is run by a gate or named as ungated with a reason, and
# every gate or ungated entry names a workflow preset that exists.
#
#   cmake -D BASH=bash -D SOURCE_DIR=... -P ci_gates.cmake
cmake_minimum_required(VERSION 3.21)
file(READ "${SOURCE_DIR}/CMakePresets.json" presets)
string(JSON count LENGTH "${presets}" workflowPresets)
math(EXPR last "${count} - 1")
set(workflows "")
foreach(index RANGE ${last})
  string(JSON name GET "${presets}" workflowPresets ${index} name)
  list(APPEND workflows "${name}")
endforeach()

execute_process(
  COMMAND "${BASH}" "${SOURCE_DIR}/.ci/run" --presets
  OUTPUT_VARIABLE table
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "bash .ci/run --presets failed")
endif()
string(REPLACE ";" "," table "${table}")
string(REPLACE "\n" ";" table "${table}")

set(problems "")
set(covered "")
foreach(line IN LISTS table)
  if(line MATCHES "^gate ([^ ]+) ([^ ]+)$")
    set(preset "${CMAKE_MATCH_2}")
    if(NOT preset IN_LIST workflows)
      list(APPEND problems "the gate ${CMAKE_MATCH_1} runs the workflow preset ${preset}, which CMakePresets.json lacks")
    endif()
    list(APPEND covered "${preset}")
  elseif(line MATCHES "^ungated ([^ ]+) *(.*)$")
    set(preset "${CMAKE_MATCH_1}")
    if(CMAKE_MATCH_2 STREQUAL "")
      list(APPEND problems "${preset} is ungated with no reason")
    endif()
    if(NOT preset IN_LIST workflows)
      list(APPEND problems "${preset} is named ungated, but CMakePresets.json has no such workflow preset")
    endif()
    list(APPEND covered "${preset}")
  elseif(NOT line STREQUAL "")
    list(APPEND problems "bash .ci/run --presets printed an odd line: ${line}")
  endif()
endforeach()
foreach(preset IN LISTS workflows)
  if(NOT preset IN_LIST covered)
    list(APPEND problems "the workflow preset ${preset} has no gate in .ci/run and is not named ungated there")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " problems)
  message(FATAL_ERROR "CI's gates and the workflow presets differ:\n  ${problems}")
endif()
list(LENGTH workflows count)
message(STATUS "Each of the ${count} workflow presets is run by a gate or named ungated.")
