#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The built game in a real X server against what once hung it or lost a game: settings
# files that blocked every start (a FIFO, Maximum 0 with "Schwer"), a kill or a logout
# while "Gratulation!" is on the screen, and a limit on the file size (ulimit -f) reached by
# the journal's append.
# Usage: hostile.sh PATH/TO/quirlex
set -euo pipefail

source "$(dirname "$0")/board.sh"

game=$1
conf="$work/config/Quirlex/Quirlex.conf"
journal="$work/data/Quirlex/spiele.log"

# The windows titled Quirlex, the main window and any message box over it.
windows() { xdotool search --onlyvisible --name '^Quirlex$' 2>/dev/null || true; }
# waits until N windows titled Quirlex are on the screen
await_windows() {
    for _ in $(seq 100); do
        [ "$(windows | grep -c .)" -ge "$1" ] && return 0
        sleep 0.2
    done
    return 1
}
stop_last() {
    kill "${pids[-1]}" 2>/dev/null || true
    wait "${pids[-1]}" 2>/dev/null || true
    unset 'pids[-1]'
}

start_xvfb 1280x800
mkdir -p "$(dirname "$conf")"

# A settings file that blocked every start: the window comes with a box that says why.
mkfifo "$conf"
"$game" 2>"$work/fifo.log" &
pids+=($!)
await_windows 2 || fail "a FIFO as the settings file: no window and note, $(windows | wc -l) window(s)"
[ -p "$conf" ] || fail "the FIFO was replaced"
pass "a FIFO as the settings file gives the window and a note, and stays a FIFO"
stop_last
rm "$conf"

printf '[General]\nMaxBetrag=0\nSchwierigkeit=Schwer\n' >"$conf"
"$game" 2>"$work/zero.log" &
pids+=($!)
await_windows 2 || fail "Maximum 0 with Schwer: no window and note"
pass "Maximum 0 with Schwer gives the window and a note"
stop_last
rm "$conf"

# One game solved with eleven hints and its test, left with "Gratulation!" on the screen
# and ended by the signal $1: the game is in the journal all the same.
solved_then() {
    local lines_before
    lines_before=$(grep -c '' "$journal" 2>/dev/null || true)
    start_game "$game"
    for _ in $(seq 11); do choose 1; done
    choose 1
    await_windows 2 || fail "no box after the test"
    kill -s "$1" "${pids[-1]}"
    wait "${pids[-1]}" 2>/dev/null || true
    unset 'pids[-1]'
    [ "$(grep -c '' "$journal")" = $((lines_before + 1)) ] ||
        fail "SIG$1 while Gratulation is shown: the journal holds $(grep -c '' "$journal") lines"
    grep -q ' ausgang=gelöst tests=1 tipps=11 ' "$journal" || fail "the line: $(tail -1 "$journal")"
    pass "SIG$1 while Gratulation is shown: the game is in the journal"
}
solved_then KILL
solved_then TERM
solved_then HUP

# A journal that has reached the limit on a file's size: the append fails, the game plays on.
limit=$(stat -c %s "$journal")
(
    ulimit -f $(((limit + 1023) / 1024))
    truncate -s $(((limit + 1023) / 1024 * 1024)) "$journal"
    exec "$game" 2>"$work/limit.log"
) &
pids+=($!)
await_windows 1 || fail "with ulimit -f: no window"
main=$(windows | head -1)
eval "$(xdotool getwindowgeometry --shell "$main")"
winX=$X winY=$Y winW=$WIDTH winH=$HEIGHT clientY=$((winY + winH - 111))
size=$(stat -c %s "$journal")
for _ in $(seq 11); do choose 1; done
choose 1
[ "$(close_boxes)" -ge 1 ] || fail "with ulimit -f: the test opened no box"
sleep 0.5
kill -0 "${pids[-1]}" 2>/dev/null || fail "the game died at the limit on the file size: $(cat "$work/limit.log")"
[ "$(stat -c %s "$journal")" = "$size" ] || fail "the journal grew past its limit"
pass "an append past ulimit -f fails softly: the game plays on"
