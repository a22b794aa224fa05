# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Builds each target of CASES, a list of TARGET FORMAT MESSAGE, in the build
# folder BINARY_DIR (configuration CONFIG). Each must fail to compile, the
# compiler giving MESSAGE as the value that the date's formatter refuses its
# FORMAT with: clang's note shows the call as refuse(&"MESSAGE"[0]), GCC
# quotes its line, refuse("MESSAGE").
set(failures "")
while(CASES)
  list(POP_FRONT CASES target format message)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" --build "${BINARY_DIR}" --config "${CONFIG}" --target "${target}"
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    RESULT_VARIABLE failed)
  string(REGEX REPLACE "([][+.*?()^$|\\{}])" "\\\\\\1" pattern "${message}")
  if(NOT failed)
    string(APPEND failures "${format} compiled; it should be refused with \"${message}\"\n")
  elseif(NOT output MATCHES "refuse\\(&?\"${pattern}\"")
    string(APPEND failures "${format} was not refused with \"${message}\":\n${output}\n")
  else()
    message(STATUS "${format}: refused with \"${message}\"")
  endif()
endwhile()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
