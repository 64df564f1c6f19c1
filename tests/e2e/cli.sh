#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line of the program, answered on the terminal without a display: --help and
# --version on standard output with exit status 0, an unknown option with a short German
# message on standard error and exit status 2. A window that opened would need a display,
# which is not there, or would run until the timeout.
# Usage: cli.sh PATH/TO/quirlex
set -euo pipefail

game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# run ARGS...: sets status, out and err.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$game" "$@" \
        >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
}

for option in --help -h; do
    run "$option"
    [ "$status" -eq 0 ] || fail "$option: exit status $status ($err)"
    [ -z "$err" ] || fail "$option wrote to standard error: $err"
    grep -q -- '-v, --version' <<<"$out" || fail "$option does not list --version: $out"
done
echo "ok: --help lists the options on standard output"

run --version
[ "$status" -eq 0 ] || fail "--version: exit status $status ($err)"
[[ $out =~ ^Quirlex\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed: $out"
echo "ok: --version prints $out"

run --unbekannt
[ "$status" -eq 2 ] || fail "an unknown option: exit status $status"
[ -z "$out" ] || fail "an unknown option wrote to standard output: $out"
grep -q 'unbekannte Option „--unbekannt“' <<<"$err" || fail "an unknown option: $err"
echo "ok: an unknown option: $(head -1 <<<"$err")"
