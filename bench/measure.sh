#!/usr/bin/env bash
# Builds the optimised program and the benchmark programs, then counts the
# instructions each executes as a whole process under callgrind.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null

instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", a / b }'
}

dir=build/bench
program=$(instructions "$dir/data")
least=$(instructions "$dir/bench/bench_least_program")
setter=$(instructions "$dir/bench/bench_setter_loop")
inline=$(instructions "$dir/bench/bench_inline_loop")

printf '%-44s %12s\n' "program" "instructions"
printf '%-44s %12s\n' "data" "$program"
printf '%-44s %12s\n' "least iostream program" "$least"
printf '%-44s %12s\n' "10M validated ustawDzien calls" "$setter"
printf '%-44s %12s\n' "10M checks and stores written in place" "$inline"
echo
echo "data / least iostream program: $(ratio "$program" "$least")"
echo "setter loop / in-place loop:    $(ratio "$setter" "$inline")"
