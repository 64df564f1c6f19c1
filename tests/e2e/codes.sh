#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two running games under one real X server (Xvfb), driven by keys from outside: the first
# copies its puzzle code with "Rätsel" → "Rätselcode kopieren", the second types it into
# "Rätselcode eingeben…" and must show the same board, tiles and target; then both choose
# "Tagesrätsel" and must show the same board again, with the day named in their captions.
# Boards are compared pixel by pixel, each snapped while its window has the focus.
# Usage: codes.sh PATH/TO/quirlex
set -euo pipefail

source "$(dirname "$0")/board.sh"
start_game "$1"
erstes=$main
erstesX=$winX
erstesY=$((winY + winH - 111))

# A second game, below the first.
"$1" 2>"$work/game2.log" &
pids+=($!)
for _ in $(seq 100); do
    zweites=$(xdotool search --onlyvisible --name '^Quirlex$' 2>/dev/null | grep -vx "$erstes" | head -1) && break
    sleep 0.2
done
[ -n "${zweites:-}" ] || fail "no second window appeared: $(cat "$work/game2.log")"
xdotool windowmove --sync "$zweites" 100 400
eval "$(xdotool getwindowgeometry --shell "$zweites")"
zweitesX=$X
zweitesY=$((Y + HEIGHT - 111))
pass "a second game runs beside the first"

# rätsel WINDOW N: the N-th item of "Rätsel" by keys. F10 opens the bar on "Neues Spiel";
# "Term testen" is disabled and skipped, so two steps right reach "Rätsel", which opens on
# its first item.
raetsel() {
    xdotool windowfocus --sync "$1"
    sleep 0.3
    xdotool key F10
    sleep 0.2
    xdotool key Right
    sleep 0.1
    xdotool key Right
    sleep 0.2
    for _ in $(seq 2 "$2"); do
        xdotool key Down
        sleep 0.1
    done
    xdotool key Return
    sleep 0.5
}

# box: the one open box, the visible window titled Quirlex that is neither game's main
# window (without a window manager no window names its process).
box() {
    timeout 5 bash -c "until xdotool search --onlyvisible --name '^Quirlex\$' |
        grep -vx -e $erstes -e $zweites; do sleep 0.2; done" | head -1
}

# board WINDOW X Y FILE: the board of a game, snapped while its window has the focus.
board() {
    xdotool windowfocus --sync "$1"
    sleep 0.5
    import -window root -crop "646x111+$2+$3" +repage "$4"
}

same_boards() {
    board "$erstes" "$erstesX" "$erstesY" "$work/eins.png"
    board "$zweites" "$zweitesX" "$zweitesY" "$work/zwei.png"
    [ "$(compare -metric AE "$work/eins.png" "$work/zwei.png" null: 2>&1)" = 0 ]
}

same_boards && fail "the two games began with the same board"
pass "the two games begin with different puzzles"

raetsel "$erstes" 1
box=$(box) || fail "Rätselcode kopieren showed no message box"
xdotool windowfocus --sync "$box" key Return
pass "Rätselcode kopieren shows the code in a message box"

# The code reaches the second game the way a player passes it on: pasted from the
# clipboard, which the first game still holds.
raetsel "$zweites" 2
box=$(box) || fail "Rätselcode eingeben… opened no input box"
xdotool windowfocus --sync "$box" key ctrl+a ctrl+v
sleep 0.3
xdotool key Return
sleep 0.5
box >/dev/null && fail "the pasted code was refused"
same_boards || fail "the code gave the second game another board"
pass "the code gives the second game the same tiles and target"

raetsel "$erstes" 3
raetsel "$zweites" 3
same_boards || fail "Tagesrätsel gave the two games different boards"
for fenster in "$erstes" "$zweites"; do
    title=$(xdotool getwindowname "$fenster")
    [[ "$title" == "Quirlex – Tagesrätsel vom "* ]] || fail "caption after Tagesrätsel: '$title'"
done
pass "Tagesrätsel gives both games the same puzzle: $title"
