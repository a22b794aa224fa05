# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Cross-compiles for 32-bit ARM Linux with hardware floating point (Debian's
# armhf) and runs what it builds under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(cross_triplet_cpu arm)
set(cross_qemu_cpu arm)
set(cross_triplet_abi gnueabihf)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake")
