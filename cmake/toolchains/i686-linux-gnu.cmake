# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Cross-compiles for 32-bit x86 Linux and runs what it builds under
# qemu-user.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(cross_qemu_cpu i386)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake")
