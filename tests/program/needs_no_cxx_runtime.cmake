# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Fails when PROGRAM loads a C++ or compiler runtime library: an ELF program
# must need the C library and no libstdc++ or libc++; a Windows program
# (read with OBJDUMP) must import no DLL of MinGW's runtime (C++, threads,
# libgcc, libssp), which an installed program would not find beside it.
#
#   cmake -D FORMAT=ELF -D READELF=readelf -D PROGRAM=build/release/data
#         -P needs_no_cxx_runtime.cmake
#   cmake -D FORMAT=PE -D OBJDUMP=x86_64-w64-mingw32-objdump -D PROGRAM=data.exe
#         -P needs_no_cxx_runtime.cmake
if(FORMAT STREQUAL "ELF")
  set(command "${READELF}" --dynamic --wide "${PROGRAM}")
  set(entry_pattern "\\(NEEDED\\)[^\n]*\\[([^]\n]*)\\]")
  set(needed_pattern "(^|;)libc\\.")
  set(refused_pattern "(^|;)lib(stdc|c)\\+\\+")
else()
  set(command "${OBJDUMP}" --private-headers "${PROGRAM}")
  set(entry_pattern "DLL Name: ([^\n]*)")
  set(needed_pattern "(^|;)KERNEL32\\.dll")
  set(refused_pattern "(^|;)lib(stdc\\+\\+|winpthread|gcc_s|ssp)")
endif()

execute_process(
  COMMAND ${command}
  OUTPUT_VARIABLE headers
  ERROR_VARIABLE problem
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${command} failed: ${problem}")
endif()

string(REGEX MATCHALL "${entry_pattern}" entries "${headers}")
set(needed "")
foreach(entry IN LISTS entries)
  string(REGEX MATCH "${entry_pattern}" ignored "${entry}")
  list(APPEND needed "${CMAKE_MATCH_1}")
endforeach()

# No system library at all would mean a static program or output this
# script misread: either way the check would prove nothing.
if(NOT needed MATCHES "${needed_pattern}")
  message(FATAL_ERROR "Found no system library among those ${PROGRAM} loads:\n${headers}")
endif()
if(needed MATCHES "${refused_pattern}")
  message(FATAL_ERROR "${PROGRAM} loads a runtime library: ${needed}")
endif()
message(STATUS "${PROGRAM} needs: ${needed}")
