# Fails when PROGRAM's dynamic section asks for a C++ runtime library.
#
#   cmake -D READELF=readelf -D PROGRAM=build/release/data -P needs_no_cxx_runtime.cmake

foreach(input IN ITEMS READELF PROGRAM)
  if(NOT ${input})
    message(FATAL_ERROR "Set ${input} with -D ${input}=...")
  endif()
endforeach()

execute_process(
  COMMAND "${READELF}" --dynamic --wide "${PROGRAM}"
  OUTPUT_VARIABLE dynamic
  ERROR_VARIABLE problem
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${READELF} could not read ${PROGRAM}: ${problem}")
endif()

string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[([^]\n]*)\\]" entries "${dynamic}")
set(needed "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE ".*\\[([^]]*)\\]$" "\\1" library "${entry}")
  list(APPEND needed "${library}")
endforeach()

# No entry at all would mean a static program or output this script misread:
# either way the check would prove nothing.
if(NOT needed MATCHES "(^|;)libc\\.")
  message(FATAL_ERROR "Found no C library among the NEEDED entries of ${PROGRAM}:\n${dynamic}")
endif()
if(needed MATCHES "(^|;)lib(stdc|c)\\+\\+")
  message(FATAL_ERROR "${PROGRAM} loads a C++ runtime library: ${needed}")
endif()
message(STATUS "${PROGRAM} needs: ${needed}")
