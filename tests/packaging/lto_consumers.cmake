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
