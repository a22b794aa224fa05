# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Runs PROGRAM, under the emulator EMULATOR (a list, may be empty), with
# arguments and without, and fails unless each run writes exactly "Dzien 22"
# and one end of line (CRLF where WINDOWS is true) to standard output,
# nothing to standard error, and exits with status 0.
#
#   cmake -D PROGRAM=prefix/bin/data [-D EMULATOR=...] [-D WINDOWS=ON]
#         -P run_installed.cmake
if(NOT EXISTS "${PROGRAM}")
  message(FATAL_ERROR "No program at ${PROGRAM}")
endif()
# The output goes through files: execute_process's variables drop the CR of
# a CRLF.
set(expected "Dzien 22\n")
if(WINDOWS)
  set(expected "Dzien 22\r\n")
endif()
string(HEX "${expected}" expected)
get_filename_component(name "${PROGRAM}" NAME)
set(out_file "${CMAKE_CURRENT_BINARY_DIR}/${name}.out")
set(err_file "${CMAKE_CURRENT_BINARY_DIR}/${name}.err")

foreach(arguments IN ITEMS "" "--help")
  execute_process(
    COMMAND ${EMULATOR} "${PROGRAM}" ${arguments}
    OUTPUT_FILE "${out_file}"
    ERROR_FILE "${err_file}"
    RESULT_VARIABLE status)
  file(READ "${out_file}" out HEX)
  file(READ "${err_file}" err)
  if(NOT out STREQUAL expected OR NOT err STREQUAL "" OR NOT status STREQUAL "0")
    message(FATAL_ERROR "${PROGRAM} ${arguments}: status ${status}\n"
                        "standard output (hex): ${out}, expected ${expected}\n"
                        "standard error: [${err}]")
  endif()
endforeach()
file(REMOVE "${out_file}" "${err_file}")
message(STATUS "${PROGRAM}: Dzien 22, status 0")
