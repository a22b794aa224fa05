# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Holds HACKING's table "What each build leaves unregistered" to one build's
# tests, as NAMES (written by data_write_test_names) gives them:
#
# - each test that the build says it does not register is named in the
#   table's second column;
# - each test that column names (in backquotes, lower-case, with a dot, or
#   `install`) is registered in the build, or said not to be.
#
# A name with * on either side stands for every name it matches.
include("${NAMES}")
file(READ "${HACKING}" hacking)
string(FIND "${hacking}" "What each build leaves unregistered" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${HACKING} has no table \"What each build leaves unregistered\"")
endif()
string(SUBSTRING "${hacking}" ${start} -1 hacking)
string(REGEX MATCH "\n\\|[^\n]*\n\\|[-|]+\n(\\|[^\n]*\n)+" table "${hacking}")
string(REGEX MATCHALL "\n\\|[^|\n]*\\|[^|\n]*" rows "${table}")
set(listed "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\n\\|[^|]*\\|" "" cell "${row}")
  string(REGEX MATCHALL "`[^`]+`" names "${cell}")
  string(REPLACE "`" "" names "${names}")
  list(APPEND listed ${names})
endforeach()

# matches(VARIABLE NAME LIST): VARIABLE is true when NAME and a name of LIST
# match, either standing for the other.
function(matches variable name)
  foreach(other IN LISTS ARGN)
    foreach(pair IN ITEMS 0 1)
      if(pair)
        set(pattern "${other}")
        set(text "${name}")
      else()
        set(pattern "${name}")
        set(text "${other}")
      endif()
      string(REGEX REPLACE "([][+.?()^$|\\{}])" "\\\\\\1" pattern "${pattern}")
      string(REPLACE "*" ".*" pattern "${pattern}")
      if(text MATCHES "^${pattern}$")
        set(${variable} TRUE PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${variable} FALSE PARENT_SCOPE)
endfunction()

set(problems "")
foreach(name IN LISTS data_not_here)
  matches(found "${name}" ${listed})
  if(NOT found)
    string(APPEND problems "${name} is not registered in this build, and the table does not name it\n")
  endif()
endforeach()
foreach(name IN LISTS listed)
  if(NOT name MATCHES "^[a-z][a-z0-9_+*-]*(\\.[a-z0-9_+*-]+)+$" AND NOT name STREQUAL "install")
    continue()
  endif()
  matches(found "${name}" ${data_registered} ${data_not_here})
  if(NOT found)
    string(APPEND problems "the table names ${name}, which this build neither registers nor "
                           "says it does not\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "${HACKING}, \"What each build leaves unregistered\":\n${problems}")
endif()
message(STATUS "HACKING.md's table agrees with this build's tests")
