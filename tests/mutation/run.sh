#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT
#
# The mutation pass, a maintainer's tool run on demand (HACKING.md has its
# last result): plants each fault of faults.tsv alone in a clone of this
# checkout's HEAD, rebuilds the build of a configure preset (dev unless
# named) and runs the tests of the date types, the program and README's
# examples. A fault is caught when the build or a test fails. Prints a
# Markdown table, one row a fault with the first test that failed, and
# exits 1 when a fault survives that the table does not say changes
# nothing. FAULTS, a table of the same form, plants its faults instead.
#
#   bash tests/mutation/run.sh [PRESET [FAULTS]]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
preset=${1:-dev}
faults=$(realpath "${2:-$root/tests/mutation/faults.tsv}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone --quiet "$root" "$work/src"
cd "$work/src"

tests() {
    ctest --preset "$preset" -j2 --label-regex '^(types|program|readme|fuzz)$' --timeout 120
}

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" >/dev/null
tests >/dev/null || { echo "the tests fail without a fault" >&2; exit 2; }

echo "| file | line | planted | caught by |"
echo "|---|---|---|---|"
survivors=0
# The faults are read on a descriptor of their own: the builds and tests
# must not take the table's lines from standard input.
while IFS=$'\t' read -r -u 3 file old new nothing; do
    [[ -z $file || $file == \#* ]] && continue
    cp "$file" "$work/original"
    text=$(<"$file")
    if [[ $text != *"$old"* ]]; then
        echo "$file has no line with: $old" >&2
        exit 2
    fi
    printf '%s\n' "${text/"$old"/"$new"}" >"$file"
    if ! cmake --build --preset "$preset" >"$work/log" 2>&1; then
        caught="the build"
    elif tests >"$work/log" 2>&1; then
        if [[ -n $nothing ]]; then
            caught="nothing, as it changes nothing: $nothing"
        else
            caught="**nothing**"
            survivors=$((survivors + 1))
        fi
    else
        # The first test that failed, without GoogleTest's note of its parameter.
        caught=$(sed -n '/tests FAILED:/{n;p;q}' "$work/log" |
            sed 's/^[[:space:]]*[0-9]* - //; s/  # GetParam().*//; s/ (.*$//')
        caught=${caught:-a test}
    fi
    cp "$work/original" "$file"
    # A '|' in a table's cell is written \|.
    echo "| \`$file\` | \`${old//|/\\|}\` | \`${new//|/\\|}\` | $caught |"
done 3<"$faults" </dev/null
echo
echo "$survivors faults survived."
((survivors == 0))
