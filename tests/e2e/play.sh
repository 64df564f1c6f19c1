#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the built game in a real X server (Xvfb), with real input events sent from outside
# the process by xdotool, and reads the screen back: colours at known points and window
# titles. Usage: play.sh PATH/TO/quirlex
set -euo pipefail

source "$(dirname "$0")/board.sh"

start_game "$1"
[ "$winW" -eq 646 ] || fail "window width $winW, expected 646"
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
grep -q "minimum size: $winW by $winH" <<<"$hints" && grep -q "maximum size: $winW by $winH" <<<"$hints" ||
    fail "the window can be resized: $hints"
pass "the window has the fixed size ${winW}x${winH}"

snap
expect_colour 8100 450 "$red" "the board background"
for i in $(seq 0 10); do
    expect_colour "$(homeX "$i")" "$homeY" "$green" "tile $i at home"
    expect_colour "$(slotX "$i")" "$slotY" "$white" "slot $i empty"
done
pass "the board shows eleven tiles on the rack and eleven empty slots"

# Drags hold the pointer on the tile's centre; the tile keeps that grab point.
press_tile() { # tile index, at home
    xdotool mousemove --sync "$(px $((840 + 720 * $1 + 367)))" "$(py 1327)" mousedown 1
}
move_to() { xdotool mousemove --sync "$1" "$2"; sleep 0.05; }
release() { xdotool mouseup 1; sleep 0.2; }
over_slot() { move_to "$(px $((120 + 720 * $1 + 367)))" "$(py 487)"; }

# A tile follows the pointer out of the window, and the release out there drops it.
press_tile 3
move_to $((winX + winW + 150)) $((winY + winH + 150))
snap
[ "$(colour "$(homeX 3)" "$homeY")" != "$green" ] || fail "tile 3 did not leave its home"
release
snap
expect_colour "$(homeX 3)" "$homeY" "$green" "tile 3 back home after a release far outside"
pass "a tile dragged out of the window is dropped by the release there"

# The drag goes on while the pointer is outside, and ends in a slot when it comes back.
press_tile 4
move_to $((winX + winW / 2)) $((winY + winH + 200))
over_slot 5
release
snap
expect_colour "$(slotX 5)" "$slotY" "$green" "tile 4 in slot 5"
expect_colour "$(homeX 4)" "$homeY" "$red" "tile 4 gone from home"
pass "a drag that leaves the window and comes back drops into a slot"

# Fill the other slots.
slot=0
for i in 0 1 2 3 5 6 7 8 9 10; do
    [ "$slot" -eq 5 ] && slot=6
    press_tile "$i"
    over_slot "$slot"
    release
    slot=$((slot + 1))
done
snap
for j in $(seq 0 10); do expect_colour "$(slotX "$j")" "$slotY" "$green" "slot $j filled"; done
pass "all eleven tiles lie in slots"

# Test the row by clicking the target until the game ends; every message box is closed
# with Return.
for attempt in 1 2 3; do
    xdotool mousemove --sync "$(px 8760)" "$(py 487)" click 1
    boxes=$(close_boxes)
    [ "$boxes" -ge 1 ] || fail "test $attempt opened no message box"
    title=$(xdotool getwindowname "$main")
    [ "$title" = Quirlex ] || break
done
[[ "$title" =~ ^Quirlex\ 1\ Spiel\(e\)\ davon\ [01]\ gelöst\.$ ]] ||
    fail "caption after the end of the game: '$title'"
pass "a message box for every test, and the caption counts the ended game: $title"

# "Neues Spiel" is the first entry of the menu bar.
xdotool mousemove --sync $((winX + 30)) $(((winY + clientY) / 2)) click 1
sleep 0.3
snap
for i in $(seq 0 10); do
    expect_colour "$(homeX "$i")" "$homeY" "$green" "tile $i home after Neues Spiel"
    expect_colour "$(slotX "$i")" "$slotY" "$white" "slot $i empty after Neues Spiel"
done
[ "$(xdotool getwindowname "$main")" = "$title" ] || fail "Neues Spiel changed the caption"
pass "Neues Spiel puts every tile back on the rack"

