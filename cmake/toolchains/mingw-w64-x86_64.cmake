# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (posix threads)
# and runs what it builds under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
find_program(mingw_compiler_path ${CMAKE_CXX_COMPILER} NO_CACHE)
if(NOT mingw_compiler_path)
  message(FATAL_ERROR "The cross compiler ${CMAKE_CXX_COMPILER} was not found "
                      "(Debian: apt-get install g++-mingw-w64-x86-64-posix).")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)


# Cached as a bare name, as many toolchain files have it.
set(CMAKE_CROSSCOMPILING_EMULATOR wine CACHE FILEPATH "The emulator that runs the programs built")
# What provides the emulator, for the tests to name when it is missing.
set(DATA_EMULATOR_PACKAGE "wine wine64")
