# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Counts under callgrind the instructions that each program of a comparison
# executes, prints their ratio, and fails when a ratio passes its bound.
# Instruction counts are the same from run to run, unlike times.
# COMPARISONS is a file of lines "NAME|PROGRAM|ITS NULL|BASELINE|ITS
# NULL|BOUND": with the nulls "-", the ratio of the whole processes; with a
# null program, which makes the same input and does the same bookkeeping as
# the program but not its job, the ratio of the instructions above the nulls,
# printed a date too (DATES dates). BOUND is "-" for a ratio reported only.
#
#   cmake -D VALGRIND=valgrind -D DATES=1000000 -D COMPARISONS=comparisons.txt -P measure.cmake

# instructions(VARIABLE PROGRAM): what callgrind counts for PROGRAM.
function(instructions variable program)
  string(MAKE_C_IDENTIFIER "count_${program}" cached)
  if(DEFINED ${cached})
    set(${variable} "${${cached}}" PARENT_SCOPE)
    return()
  endif()
  execute_process(
    COMMAND "${VALGRIND}" --tool=callgrind --callgrind-out-file=/dev/null "${program}"
    OUTPUT_QUIET
    ERROR_VARIABLE report
    RESULT_VARIABLE failed)
  if(failed OR NOT report MATCHES "Collected : ([0-9]+)")
    message(FATAL_ERROR "callgrind gave no count for ${program}:\n${report}")
  endif()
  set(${cached} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# a_date(VARIABLE COUNT): COUNT instructions for DATES dates, a date, to one
# decimal place.
function(a_date variable count)
  math(EXPR tenths "(${count} * 10 + ${DATES} / 2) / ${DATES}")
  math(EXPR whole "${tenths} / 10")
  math(EXPR tenth "${tenths} % 10")
  set(${variable} "${whole}.${tenth}" PARENT_SCOPE)
endfunction()

file(STRINGS "${COMPARISONS}" lines)
set(passed "")
foreach(line IN LISTS lines)
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 name)
  list(GET fields 1 program)
  list(GET fields 2 program_null)
  list(GET fields 3 baseline)
  list(GET fields 4 baseline_null)
  list(GET fields 5 bound)
  instructions(measured "${program}")
  instructions(floor "${baseline}")
  set(counts "${measured} / ${floor}")
  if(NOT program_null STREQUAL "-")
    instructions(measured_null "${program_null}")
    instructions(floor_null "${baseline_null}")
    math(EXPR measured "${measured} - ${measured_null}")
    math(EXPR floor "${floor} - ${floor_null}")
    a_date(measured_date ${measured})
    a_date(floor_date ${floor})
    set(counts "${measured_date} / ${floor_date} a date")
  endif()
  # A ratio to four places, in integer arithmetic.
  math(EXPR scaled "(${measured} * 10000 + ${floor} / 2) / ${floor}")
  math(EXPR whole "${scaled} / 10000")
  math(EXPR fraction "${scaled} % 10000 + 10000")
  string(SUBSTRING "${fraction}" 1 4 fraction)
  set(ratio "${whole}.${fraction}")
  if(bound STREQUAL "-")
    message("${name}: ${ratio} (${counts})")
    continue()
  endif()
  message("${name}: ${ratio} (${counts}), bound ${bound}")
  string(REPLACE "." "" bound_scaled "${bound}")
  string(REGEX REPLACE "^[0-9]+\\.([0-9]*)$" "\\1" bound_places "${bound}")
  string(LENGTH "${bound_places}" places)
  foreach(i RANGE ${places} 3)
    string(APPEND bound_scaled "0")
  endforeach()
  if(scaled GREATER bound_scaled)
    list(APPEND passed "${name}: ${ratio} is above its bound ${bound}")
  endif()
endforeach()
if(passed)
  list(JOIN passed "\n  " passed)
  message(FATAL_ERROR "Instruction counts above their bounds:\n  ${passed}")
endif()
