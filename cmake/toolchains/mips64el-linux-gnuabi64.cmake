# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Cross-compiles for 64-bit little-endian MIPS Linux (Debian's mips64el) and
# runs what it builds under qemu-user. CMake's processor drops the byte
# order, and qemu-mips64 is the big-endian emulator.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(cross_triplet_cpu mips64el)
set(cross_triplet_abi gnuabi64)
set(cross_qemu_cpu mips64el)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake")
