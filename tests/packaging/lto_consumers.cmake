# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# The consumers that link the installed static library into a build with LTO,
# each with a compiler and LTO of its own, as four items: the consumer's
# name, its compiler, the Debian packages that install it, and the CMake
# option that turns LTO on. Read by tests/packaging (the installed package)
# and tests/release/archives (the unpacked binary archive).
set(data_lto_consumers
    lto_g++-11_ipo g++-11 g++-11 -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON
    lto_g++_flto g++ g++ -DCMAKE_CXX_FLAGS=-flto
    lto_clang++-19_thin clang++-19 "clang-19 llvm-19-linker-tools" -DCMAKE_CXX_FLAGS=-flto=thin)

# data_add_lto_consumers(PREFIX COMMAND): for each consumer, the test
# PREFIX<name>, added by the function COMMAND(NAME CXX OPTION) with the
# consumer's compiler found; or said not to be here, or skipped for want of
# the compiler.
function(data_add_lto_consumers prefix command)
  set(consumers ${data_lto_consumers})
  while(consumers)
    list(POP_FRONT consumers name compiler packages option)
    if(CMAKE_CROSSCOMPILING)
      data_test_not_here(${prefix}${name} "builds for this machine only, not for a cross build")
      continue()
    endif()
    unset(cxx)
    find_program(cxx "${compiler}" NO_CACHE NO_CMAKE_FIND_ROOT_PATH)
    if(cxx)
      cmake_language(CALL ${command} ${name} "${cxx}" "${option}")
    else()
      data_test_needs(${prefix}${name} "${compiler}" "${packages}")
    endif()
  endwhile()
endfunction()
