# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Builds the API reference with Doxygen, which fails on any warning (an
# undocumented public name among them), and checks that it shows each
# message with which the format options in OPTIONS are refused.
#
#   cmake -D DOXYGEN=doxygen -D DOXYFILE=build/Doxyfile -D HTML=build/api/html
#         -D OPTIONS=DataOptions.h -P api_reference.cmake
file(REMOVE_RECURSE "${HTML}")
execute_process(COMMAND "${DOXYGEN}" "${DOXYFILE}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Doxygen failed (${status}): each error above is a name to document")
endif()

file(READ "${OPTIONS}" options)
string(REGEX MATCHALL "(refuse|Error)\\(\"[^\"]*\"([ \n]*\"[^\"]*\")?" thrown "${options}")
file(GLOB pages "${HTML}/*.html")
set(text "")
foreach(page IN LISTS pages)
  file(READ "${page}" content)
  string(APPEND text "${content}")
endforeach()
string(REGEX REPLACE "<[^>]*>" "" text "${text}")
string(REPLACE "&#39;" "'" text "${text}")
set(missing "")
foreach(call IN LISTS thrown)
  string(REGEX REPLACE "^[A-Za-z]+\\(\"" "" message "${call}")
  string(REGEX REPLACE "\"[ \n]*\"" "" message "${message}")
  string(REGEX REPLACE "\"$" "" message "${message}")
  string(FIND "${text}" "${message}" at)
  if(at EQUAL -1)
    string(APPEND missing "  ${message}\n")
  endif()
endforeach()
list(LENGTH thrown count)
if(count EQUAL 0 OR missing)
  message(FATAL_ERROR "The API reference does not show these of the ${count} messages:\n${missing}")
endif()
message(STATUS "The API reference documents every public name and shows all ${count} messages")
