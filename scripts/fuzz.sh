#!/bin/sh
# Usage: scripts/fuzz.sh SECONDS
# Builds the term fuzzer with clang in build-fuzz and runs it for SECONDS on a copy of the
# seed corpus, so fuzz/corpus/ only grows by hand. A crash, a broken invariant or an input
# slower than 2 seconds fails the run and leaves the input in fuzz/artifacts/; a maintainer
# then adds it to fuzz/corpus/ under a name that says what it found.
set -eu

seconds=${1:?usage: scripts/fuzz.sh SECONDS}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DQUIRLEX_FUZZ=ON \
    -DQUIRLEX_UI=OFF -DQUIRLEX_TESTS=OFF -DQUIRLEX_WERROR=ON >/dev/null
cmake --build "$build" --target term_fuzzer -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$root/fuzz/corpus" "$work/corpus"
mkdir -p "$root/fuzz/artifacts"

"$build/fuzz/term_fuzzer" -max_total_time="$seconds" -timeout=2 \
    -dict="$root/fuzz/term.dict" -artifact_prefix="$root/fuzz/artifacts/" \
    -print_final_stats=1 "$work/corpus"
