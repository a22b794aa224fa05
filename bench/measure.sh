#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Builds each bench preset and prints what its test bench.instructions
# measures under callgrind: the program, and sorting, hashing, printing,
# reading and formatting dates, each against std::chrono's types or the
# least program doing the same job (the comparisons and their bounds are in
# bench/CMakeLists.txt). Exits 1 when a ratio passes its bound.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
for preset in bench bench-shared bench-libc++ bench-libc++-shared; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" >/dev/null
    ctest --preset "$preset" --verbose |
        sed -n 's/^[0-9]*: \([^ ].* \/ .*: [0-9.]* (.*\)$/\1/p' || status=1
done
exit "$status"
