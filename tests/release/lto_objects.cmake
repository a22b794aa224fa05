# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Fails unless the static library LIBRARY holds LTO bytecode (SECTION, a
# regular expression of its section names) beside machine code, a .text
# section that is not empty, so that it links with and without LTO.
#
#   cmake -D OBJDUMP=objdump -D LIBRARY=libdata_types.a -D "SECTION=\\.gnu\\.lto_"
#         -P lto_objects.cmake
execute_process(
  COMMAND "${OBJDUMP}" --section-headers "${LIBRARY}"
  OUTPUT_VARIABLE sections
  ERROR_VARIABLE problem
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} could not read ${LIBRARY}: ${problem}")
endif()
if(NOT sections MATCHES " ${SECTION}")
  message(FATAL_ERROR "${LIBRARY} holds no LTO bytecode (${SECTION}):\n${sections}")
endif()
# objdump's columns: index, name, size.
if(NOT sections MATCHES "\n +[0-9]+ \\.text +0*[1-9a-f][0-9a-f]* ")
  message(FATAL_ERROR "${LIBRARY} holds no machine code:\n${sections}")
endif()
message(STATUS "${LIBRARY} holds LTO bytecode and machine code")
