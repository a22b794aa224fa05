#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Builds the bench preset and prints what its test bench.instructions
# measures: under callgrind, the instructions of the program, the validated
# setter, and sorting and hashing dates, each against the least program
# doing the same job (the comparisons and their bounds are in
# bench/CMakeLists.txt). Exits 1 when a ratio passes its bound. Then, for
# comparison only, the same built with clang++-19 where it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v valgrind >/dev/null; then
    echo "measure.sh: valgrind is needed to count instructions (Debian: apt-get install valgrind)" >&2
    exit 1
fi

# measure DIR: the comparisons of the bench build in DIR.
measure() {
    cmake --build "$1" >/dev/null
    ctest --test-dir "$1" --output-on-failure --verbose -R '^bench\.instructions$' |
        sed -n 's/^[0-9]*: \([^:]* \/ [^:]*: .*\)$/\1/p'
}

cmake --preset bench >/dev/null
measure build/bench

clang="clang++-19"
if command -v "$clang" >/dev/null && command -v llvm-ar-19 >/dev/null; then
    echo
    echo "built with $clang:"
    CXX=$clang CC=clang-19 cmake --preset bench -B build/bench-clang-19 >/dev/null
    measure build/bench-clang-19 || echo "(the bounds are those of the bench preset's compiler)"
else
    echo "with $clang: skipped, $clang and llvm-ar-19 are not installed"
fi
