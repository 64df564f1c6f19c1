#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays three games in the built game under a real X server (Xvfb) with keys only, ends the
# game, starts it again and reads its "Statistik" dialog the way a screen reader does,
# through AT-SPI on an accessibility bus of its own: the figures must be those of the three
# games, which only the journal on disk can have kept.
# Usage: stats.sh PATH/TO/quirlex
set -euo pipefail

source "$(dirname "$0")/board.sh"

# A session bus and the accessibility bus on it; Qt then gives its widgets to AT-SPI.
bus_dir=$(mktemp -d)
trap 'cleanup; rm -rf "$bus_dir"' EXIT
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$bus_dir/address" 4>"$bus_dir/pid" 2>/dev/null
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_dir/address")
pids+=("$(cat "$bus_dir/pid")")
# The accessibility bus's socket in a folder of this run: without XDG_RUNTIME_DIR it would
# go to ~/.cache/at-spi, which another run of the same user may remove meanwhile.
export XDG_RUNTIME_DIR="$bus_dir/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_game "$1"
xdotool windowfocus --sync "$main"

caption_is() {
    local title
    for _ in $(seq 25); do
        title=$(xdotool getwindowname "$main")
        [ "$title" = "$1" ] && return 0
        sleep 0.2
    done
    fail "caption '$title', expected '$1'"
}

# Eleven hints and the test: "Term testen" is disabled until the row is full, so "Tipp" is
# one to the right of "Neues Spiel", and then "Term testen" is.
solve_with_hints() {
    for _ in $(seq 11); do choose 1; done
    choose 1
    [ "$(close_boxes)" -ge 1 ] || fail "the test opened no message box"
}

solve_with_hints
caption_is "Quirlex 1 Spiel(e) davon 1 gelöst."
pass "game 1 solved with hints"

# Game 2: the rack in its order, tested until it ends: solved on test $at, or its solution
# shown after the third.
choose 0
# The focus frame stays in the row where game 1 left it; Down takes it to the rack.
xdotool windowfocus --sync "$main" key --delay 60 Down space space space space space space space space space space space
sleep 0.3
at=0
for n in 1 2 3; do
    xdotool windowfocus --sync "$main" key Return
    [ "$(close_boxes)" -ge 1 ] || fail "test $n of game 2 opened no message box"
    if [ "$(xdotool getwindowname "$main")" = "Quirlex 2 Spiel(e) davon 2 gelöst." ]; then
        at=$n
        break
    fi
done
[ "$at" != 0 ] || caption_is "Quirlex 2 Spiel(e) davon 1 gelöst."
solved=$((at == 0 ? 2 : 3)) shown=$((at == 0 ? 1 : 0))
pass "game 2 ended: $(xdotool getwindowname "$main")"

choose 0
solve_with_hints
caption_is "Quirlex 3 Spiel(e) davon $solved gelöst."
pass "game 3 solved with hints"

[ "$(grep -c '' "$XDG_DATA_HOME/Quirlex/spiele.log")" = 3 ] ||
    fail "the journal holds $(grep -c '' "$XDG_DATA_HOME/Quirlex/spiele.log") lines, not 3"
pass "the journal holds three lines"

# "Ende" is the last item: Left from "Neues Spiel" wraps round to it.
xdotool windowfocus --sync "$main" key F10 Left Return
for _ in $(seq 50); do kill -0 "${pids[-1]}" 2>/dev/null || break; sleep 0.1; done
kill -0 "${pids[-1]}" 2>/dev/null && fail "the game did not end"
pass "the game ends"

"$1" 2>"$work/game2.log" &
pids+=($!)
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quirlex$' | head -1) ||
    fail "the game did not start again"
xdotool windowfocus --sync "$main"
pass "the game starts again"

# "Tipp", "Rätsel", then "Statistik".
choose 3
timeout 5 xdotool search --sync --onlyvisible --name '^Statistik$' >/dev/null ||
    fail "no dialog Statistik"
sleep 0.5
read_out=$(/usr/bin/python3 "$(dirname "$0")/atspi.py" Statistik) || fail "AT-SPI: $read_out"
expect_line() {
    grep -qxF "$1" <<<"$read_out" || fail "the dialog does not read '$1': $read_out"
}
expect_line "Spiele: 3"
expect_line "Gelöst: $solved, $(((solved * 200 + 3) / 6)) Prozent"
expect_line "Mit Tipp gelöst: 2"
expect_line "Längste Serie: $((at == 0 ? 1 : 3))"
expect_line "Gespielte Tage: 0"
pass "the statistics read: $(tr '\n' '|' <<<"$read_out")"

chart=$(/usr/bin/python3 "$(dirname "$0")/atspi.py" Statistik Balkendiagramm) ||
    fail "AT-SPI: $chart"
want="1. Versuch: $((2 + (at == 1 ? 1 : 0))), 2. Versuch: $((at == 2 ? 1 : 0)), 3. Versuch: $((at == 3 ? 1 : 0)), Lösung gezeigt: $shown"
[ "$chart" = "$want" ] || fail "the chart reads '$chart', expected '$want'"
pass "the chart reads: $chart"

xdotool key Escape
