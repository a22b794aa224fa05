# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Cross-compiles for 64-bit little-endian POWER Linux (Debian's ppc64el) and
# runs what it builds under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(cross_triplet_cpu powerpc64le)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake")
