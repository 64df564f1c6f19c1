#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Solves one game in the built game under a real X server (Xvfb) with keys only: "Tipp"
# eleven times, then "Term testen", each chosen from the menu bar by keys (F10 opens the
# bar on its first item, arrows move, Return chooses; disabled items are skipped). Checks
# the slots by screen colours and the window caption at the end.
# Usage: hint.sh PATH/TO/quirlex
set -euo pipefail

source "$(dirname "$0")/board.sh"
start_game "$1"
xdotool windowfocus --sync "$main"
pass "the window appears and has the keyboard focus"

slot_colour() { colour "$(slotX "$1")" "$slotY"; }

# The first n slots filled and the others empty, read from a fresh snap; empty when so,
# otherwise the first slot that differs.
row_differs() {
    snap
    local j want got
    for j in $(seq 0 10); do
        want=$white
        [ "$j" -lt "$1" ] && want=$green
        got=$(slot_colour "$j")
        [ "$got" = "$want" ] || { echo "slot $j shows $got, expected $want"; return; }
    done
}

# While the row is not full, "Term testen" is disabled, so "Tipp" is one to the right. The
# screen may lag behind the event, so each check is given a few seconds.
for n in $(seq 11); do
    choose 1
    for _ in $(seq 20); do
        differs=$(row_differs "$n")
        [ -z "$differs" ] && break
        sleep 0.2
    done
    [ -z "$differs" ] || fail "after hint $n $differs"
    pass "hint $n fills slot $((n - 1))"
done

# Now "Term testen" is enabled, right after "Neues Spiel"; its box is closed with Return.
choose 1
box=$(timeout 5 xdotool search --sync --onlyvisible --name '^Quirlex$' | grep -vx "$main" | head -1) ||
    fail "the test opened no message box"
xdotool windowfocus --sync "$box" key Return
pass "the test opens a message box"

solved="Quirlex 1 Spiel(e) davon 1 gelöst."
for _ in $(seq 20); do
    title=$(xdotool getwindowname "$main")
    [ "$title" = "$solved" ] && break
    sleep 0.2
done
[ "$title" = "$solved" ] || fail "caption after the test: '$title'"
pass "the game is solved: $title"
