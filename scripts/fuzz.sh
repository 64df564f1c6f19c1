#!/bin/sh
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: scripts/fuzz.sh SECONDS [JOBS]
# Builds both term fuzzers with clang in build-fuzz and runs each in turn for SECONDS on JOBS
# worker processes (default 1), on its own copy of the seed corpus, so fuzz/corpus/ only
# grows by hand:
#   term_fuzzer          Term's own invariants and determinism, inputs up to 4096 bytes;
#   working_list_fuzzer  Term against the literal working list, inputs up to 512 bytes.
# A crash, a broken invariant or an input slower than 2 seconds fails the run and leaves the
# input in fuzz/artifacts/, named after its target; a maintainer then adds it to
# fuzz/corpus/ under a name that says what it found. Each target's line gives its
# executions, summed over the workers.
set -eu

seconds=${1:?usage: scripts/fuzz.sh SECONDS [JOBS]}
jobs=${2:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DQUIRLEX_FUZZ=ON \
    -DQUIRLEX_UI=OFF -DQUIRLEX_TESTS=OFF -DQUIRLEX_WERROR=ON >/dev/null
cmake --build "$build" --target term_fuzzer working_list_fuzzer -j "${JOBS:-$(nproc)}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$root/fuzz/artifacts"

# fuzz TARGET MAX_LEN: one target's run; the workers write their logs into its folder.
fuzz() {
    dir="$work/$1"
    mkdir -p "$dir"
    cp -R "$root/fuzz/corpus" "$dir/corpus"
    echo "== $1: $seconds s on $jobs workers, inputs up to $2 bytes"
    status=0
    (cd "$dir" && "$build/fuzz/$1" -jobs="$jobs" -workers="$jobs" -max_total_time="$seconds" \
        -max_len="$2" -timeout=2 -dict="$root/fuzz/term.dict" \
        -artifact_prefix="$root/fuzz/artifacts/$1-" -print_final_stats=1 corpus \
        >run.log 2>&1) || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir"/fuzz-*.log |
        awk '{ n += $1 } END { print n + 0 }')
    failed=$(grep -l -E '^==[0-9]+==|^(invariant broken|ERROR: libFuzzer|SUMMARY:)' \
        "$dir"/fuzz-*.log || true)
    echo "$1: $executions executions in $seconds s on $jobs workers," \
        "$(echo "$failed" | grep -c . || true) crashes"
    if [ "$status" -ne 0 ] || [ -n "$failed" ]; then
        for log in ${failed:-"$dir"/run.log}; do
            tail -n 40 "$log"
        done
        return 1
    fi
}

# Both targets run, also after one that fails; then the run fails.
failures=0
fuzz term_fuzzer 4096 || failures=$((failures + 1))
fuzz working_list_fuzzer 512 || failures=$((failures + 1))
test "$failures" -eq 0
