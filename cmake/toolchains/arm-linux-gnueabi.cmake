# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Cross-compiles for 32-bit ARM Linux with software floating point (Debian's
# armel, ARMv5TE) and runs what it builds under qemu-user on an ARM926, a
# processor of that architecture: qemu's default would run ARMv7 code too.
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
set(cross_triplet_cpu arm)
set(cross_triplet_abi gnueabi)
set(cross_qemu_cpu arm)
set(cross_qemu_options -cpu arm926)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake")
