#!/usr/bin/env bash
# Solves one game in the built game under a real X server (Xvfb) with keys only: "Tipp"
# eleven times, then "Term testen", each chosen from the menu bar by keys (Alt opens the
# bar on its first item, arrows move, Return chooses; disabled items are skipped). Checks
# the slots by screen colours and the window caption at the end.
# Usage: hint.sh PATH/TO/quirlex
set -euo pipefail

source "$(dirname "$0")/game.sh"
start_game "$1"
xdotool windowfocus --sync "$main"
pass "the window appears and has the keyboard focus"

green='#00FF00' white='#FFFFFF'
slot_colour() { colour $((120 + 720 * $1 + 60)) 300; }

# choose N: Alt, N times Right, Return; that chooses the N-th enabled item to the right of
# "Neues Spiel", on which Alt opens the bar.
choose() {
    xdotool key --clearmodifiers alt
    sleep 0.2
    for _ in $(seq "$1"); do
        xdotool key Right
        sleep 0.1
    done
    xdotool key Return
    sleep 0.4
}

# While the row is not full, "Term testen" is disabled, so "Tipp" is one to the right.
for n in $(seq 11); do
    choose 1
    snap
    for j in $(seq 0 10); do
        want=$white
        [ "$j" -lt "$n" ] && want=$green
        got=$(slot_colour "$j")
        [ "$got" = "$want" ] || fail "after hint $n slot $j shows $got, expected $want"
    done
    pass "hint $n fills slot $((n - 1))"
done

# Now "Term testen" is enabled, right after "Neues Spiel"; its box is closed with Return.
choose 1
box=$(timeout 5 xdotool search --sync --onlyvisible --name '^Quirlex$' | grep -vx "$main" | head -1) ||
    fail "the test opened no message box"
xdotool windowfocus --sync "$box" key Return
sleep 0.3
pass "the test opens a message box"

title=$(xdotool getwindowname "$main")
[ "$title" = "Quirlex 1 Spiel(e) davon 1 gelöst." ] || fail "caption after the test: '$title'"
pass "the game is solved: $title"
