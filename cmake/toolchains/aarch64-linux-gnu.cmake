# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Cross-compiles for aarch64 Linux and runs what it builds under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake")
