# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Cross-compiles for s390x Linux, which is big-endian, and runs what it builds
# under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR s390x)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake")
