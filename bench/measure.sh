#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Builds the optimised program and the benchmark programs, then counts the
# instructions each executes as a whole process under callgrind: the
# program, the validated setter, and sorting and hashing dates. The setter
# loop is measured with the default compiler and, where it is installed, with
# clang++-19, whose LTO archive carries machine code beside its bytecode.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v valgrind >/dev/null; then
    echo "measure.sh: valgrind is needed to count instructions (Debian: apt-get install valgrind)" >&2
    exit 1
fi

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null

instructions() {
    local count
    count=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
    if [[ -z $count ]]; then
        echo "measure.sh: callgrind gave no count for $*" >&2
        exit 1
    fi
    echo "$count"
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", a / b }'
}

dir=build/bench
program=$(instructions "$dir/data")
least_c=$(instructions "$dir/bench/data_bench_least_c")
least_c_hardened=$(instructions "$dir/bench/data_bench_least_c_hardened")
least_iostream=$(instructions "$dir/bench/data_bench_least_iostream")
setter=$(instructions "$dir/bench/data_bench_setter_loop")
inline=$(instructions "$dir/bench/data_bench_inline_loop")
sort_data=$(instructions "$dir/bench/data_bench_sort_data")
sort_year_month_day=$(instructions "$dir/bench/data_bench_sort_year_month_day")
sort_tuple=$(instructions "$dir/bench/data_bench_sort_tuple")
hash_data=$(instructions "$dir/bench/data_bench_hash_data")
hash_packed=$(instructions "$dir/bench/data_bench_hash_packed")

printf '%-44s %12s\n' "program" "instructions"
printf '%-44s %12s\n' "data" "$program"
printf '%-44s %12s\n' "least C program (fputs, fflush)" "$least_c"
printf '%-44s %12s\n' "least C program, hardened as data is" "$least_c_hardened"
printf '%-44s %12s\n' "least iostream program" "$least_iostream"
printf '%-44s %12s\n' "10M validated ustawDzien calls" "$setter"
printf '%-44s %12s\n' "10M checks and stores written in place" "$inline"
printf '%-44s %12s\n' "sort 100,000 dates as Data" "$sort_data"
printf '%-44s %12s\n' "sort them as std::chrono::year_month_day" "$sort_year_month_day"
printf '%-44s %12s\n' "sort them as std::tuple<int, int, int>" "$sort_tuple"
printf '%-44s %12s\n' "100,000 Data into an unordered_set" "$hash_data"
printf '%-44s %12s\n' "the same packed into one integer each" "$hash_packed"
echo
echo "data / least C program:          $(ratio "$program" "$least_c")"
echo "data / hardened least C program: $(ratio "$program" "$least_c_hardened")"
echo "data / least iostream program:   $(ratio "$program" "$least_iostream")"
echo "setter loop / in-place loop:     $(ratio "$setter" "$inline")"
echo "sort Data / sort year_month_day: $(ratio "$sort_data" "$sort_year_month_day")"
echo "sort Data / sort tuple:          $(ratio "$sort_data" "$sort_tuple")"
echo "hash Data / hash packed integer: $(ratio "$hash_data" "$hash_packed")"

clang="clang++-19"
if command -v "$clang" >/dev/null && command -v llvm-ar-19 >/dev/null; then
    dir=build/bench-clang-19
    CXX=$clang CC=clang-19 cmake --preset bench -B "$dir" >/dev/null
    cmake --build "$dir" >/dev/null
    setter=$(instructions "$dir/bench/data_bench_setter_loop")
    inline=$(instructions "$dir/bench/data_bench_inline_loop")
    echo "setter loop / in-place loop, $clang: $(ratio "$setter" "$inline") ($setter / $inline)"
else
    echo "setter loop with $clang: skipped, $clang and llvm-ar-19 are not installed"
fi
