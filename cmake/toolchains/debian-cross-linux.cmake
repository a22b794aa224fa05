# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Shared by the Linux cross toolchain files, which set CMAKE_SYSTEM_PROCESSOR
# first, and where they differ from it, the first part of the GNU triplet
# (cross_triplet_cpu), its ABI (cross_triplet_abi), qemu's name for the
# processor (cross_qemu_cpu) and qemu's options (cross_qemu_options);
# HACKING.md's "Adding a machine" says which name is which. Debian's cross compiler for that processor, its C library
# under /usr/<triplet>, and qemu-user to run what it builds (-L names where
# the target's dynamic loader and libraries are, as there is no binfmt_misc).
set(CMAKE_SYSTEM_NAME Linux)
if(NOT cross_triplet_cpu)
  set(cross_triplet_cpu ${CMAKE_SYSTEM_PROCESSOR})
endif()
if(NOT cross_qemu_cpu)
  set(cross_qemu_cpu ${CMAKE_SYSTEM_PROCESSOR})
endif()
if(NOT cross_triplet_abi)
  set(cross_triplet_abi gnu)
endif()
set(cross_triplet ${cross_triplet_cpu}-linux-${cross_triplet_abi})

set(CMAKE_C_COMPILER ${cross_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${cross_triplet}-g++)
# Without it, CMake stops where it looks for the compiler, which this says
# how to install: once, though CMake reads a toolchain file twice. An error
# here would not stop CMake before it reported a make program missing too.
find_program(cross_compiler_path ${CMAKE_CXX_COMPILER} NO_CACHE)
if(NOT cross_compiler_path AND NOT DEFINED ENV{DATA_CROSS_COMPILER_MISSING})
  set(ENV{DATA_CROSS_COMPILER_MISSING} ${CMAKE_CXX_COMPILER})
  message(WARNING "The cross compiler ${CMAKE_CXX_COMPILER} is not installed "
                  "(Debian: apt-get install g++-${cross_triplet}).")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${cross_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${cross_qemu_cpu} ${cross_qemu_options} -L /usr/${cross_triplet})
# What provides the emulator, for the tests to name when it is missing.
set(DATA_EMULATOR_PACKAGE qemu-user)
