#!/bin/sh
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: scripts/fuzz.sh SECONDS [JOBS]
# Builds the fuzzers with clang in build-fuzz and runs each in turn for SECONDS on JOBS
# worker processes (default 1), on its own copy of its seed corpus, so fuzz/corpus/ and
# fuzz/codes/ and fuzz/journal/ only grow by hand:
#   term_fuzzer          Term's own invariants and determinism, inputs up to 4096 bytes;
#   working_list_fuzzer  Term against the literal working list, inputs up to 512 bytes;
#   code_fuzzer          reading puzzle codes, inputs up to 64 bytes (seeds in fuzz/codes/);
#   journal_fuzzer       reading the journal of games, inputs up to 4096 bytes (seeds in
#                        fuzz/journal/).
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
cmake --build "$build" --target term_fuzzer working_list_fuzzer code_fuzzer journal_fuzzer -j "${JOBS:-$(nproc)}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$root/fuzz/artifacts"

# fuzz TARGET MAX_LEN [SEEDS [DICT]]: one target's run, from the seeds in fuzz/SEEDS (corpus)
# with the dictionary fuzz/DICT (term.dict, "none" for none); the workers write their logs
# into its folder.
fuzz() {
    dir="$work/$1"
    mkdir -p "$dir"
    cp -R "$root/fuzz/${3:-corpus}" "$dir/corpus"
    dict=""
    if [ "${4:-term.dict}" != none ]; then
        dict="-dict=$root/fuzz/${4:-term.dict}"
    fi
    echo "== $1: $seconds s on $jobs workers, inputs up to $2 bytes"
    status=0
    (cd "$dir" && "$build/fuzz/$1" -jobs="$jobs" -workers="$jobs" -max_total_time="$seconds" \
        -max_len="$2" -timeout=2 $dict \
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

# Every target runs, also after one that fails; then the run fails.
failures=0
fuzz term_fuzzer 4096 || failures=$((failures + 1))
fuzz working_list_fuzzer 512 || failures=$((failures + 1))
fuzz code_fuzzer 64 codes none || failures=$((failures + 1))
fuzz journal_fuzzer 4096 journal none || failures=$((failures + 1))
test "$failures" -eq 0
