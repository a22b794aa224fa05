# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Cross-compiles for 32-bit little-endian MIPS Linux (Debian's mipsel) and
# runs what it builds under qemu-user. CMake's processor drops the byte
# order, and qemu-mips is the big-endian emulator.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(cross_triplet_cpu mipsel)
set(cross_qemu_cpu mipsel)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake")
