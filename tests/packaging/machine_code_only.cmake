# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Fails unless every object of the static library LIBRARY is machine code
# that OBJDUMP reads, with no compiler's LTO bytecode beside it (GCC's
# .gnu.lto_ and .gnu.debuglto_ sections, LLVM's .llvm.lto, .llvmbc and
# __LLVM): such bytes tie a consumer's LTO to the compiler version that
# wrote them. An object that is bitcode alone is no file objdump reads.
#
#   cmake -D OBJDUMP=objdump -D LIBRARY=lib/libdata_types.a -P machine_code_only.cmake
#
# A script that includes this one sets both first.
execute_process(
  COMMAND "${OBJDUMP}" --section-headers "${LIBRARY}"
  OUTPUT_VARIABLE sections
  ERROR_VARIABLE problem
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} could not read ${LIBRARY}, as it reads machine code: ${problem}")
endif()
# objdump's columns: index, name, size.
string(REGEX MATCHALL "\n +[0-9]+ (\\.gnu\\.(debug)?lto_|\\.llvm\\.lto|\\.llvmbc|__LLVM)[^ ]*" found
                      "${sections}")
if(found)
  string(REGEX REPLACE "\n +[0-9]+ " "" found "${found}")
  list(JOIN found ", " found)
  message(FATAL_ERROR "${LIBRARY} carries LTO bytecode: ${found}")
endif()
if(NOT sections MATCHES "\n +[0-9]+ \\.text[^ ]* +0*[1-9a-f][0-9a-f]* ")
  message(FATAL_ERROR "${LIBRARY} holds no machine code:\n${sections}")
endif()
message(STATUS "${LIBRARY} holds machine code only")
