#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays one whole game in a real X server (Xvfb) with the keyboard alone: keys and typed
# text sent by xdotool, the board read back by its colours, the end read from the caption.
# Usage: keys.sh PATH/TO/quirlex
set -euo pipefail

source "$(dirname "$0")/board.sh"

start_game "$1"
# Without a window manager nothing gives the focus back after a box closes.
keys() { xdotool windowfocus --sync "$main" key --delay 30 "$@"; sleep 0.2; }
typed() { xdotool windowfocus --sync "$main" type --delay 60 "$1"; sleep 0.2; }
navy='#000080'

snap
expect_colour $((840 + 30)) $((1080 + 30)) "$navy" "the focus frame on the first tile"
expect_colour "$(homeX 0)" "$homeY" "$green" "inside the framed tile"
pass "the focus frame sits on the first tile of the rack"

# Every puzzle has two pairs of brackets; typed, they take the first four slots, also when
# "(" begins a negative number's tile and waits for the next key.
typed '(())'
snap
for j in 0 1 2 3; do expect_colour "$(slotX "$j")" "$slotY" "$green" "slot $j filled by typing"; done
expect_colour "$(slotX 4)" "$slotY" "$white" "slot 4 still empty"
pass "typing the brackets places them in the first four slots"

for n in $(seq 7); do keys space; done
snap
for j in $(seq 0 10); do expect_colour "$(slotX "$j")" "$slotY" "$green" "slot $j filled"; done
for i in $(seq 0 10); do expect_colour "$(homeX "$i")" "$homeY" "$red" "tile $i gone from the rack"; done
pass "Space places the rest of the rack, tile by tile"

keys BackSpace
snap
expect_colour "$(slotX 10)" "$slotY" "$white" "Backspace emptied the last slot"
keys Down space
snap
expect_colour "$(slotX 10)" "$slotY" "$green" "the tile back in the last slot"
pass "Backspace sends the last tile home, Down and Space bring it back"

# Enter tests the full row; every box is closed with Return, until the game ends.
for attempt in 1 2 3; do
    keys Return
    boxes=$(close_boxes)
    [ "$boxes" -ge 1 ] || fail "test $attempt by Enter opened no message box"
    title=$(xdotool getwindowname "$main")
    echo "ok: test $attempt by Enter, $boxes message box(es)"
    [ "$title" = Quirlex ] || break
done
[[ "$title" =~ ^Quirlex\ 1\ Spiel\(e\)\ davon\ [01]\ gelöst\.$ ]] ||
    fail "caption after the end of the game: '$title'"
pass "the game ends by keys alone: $title"

# F10 highlights "Neues Spiel", the first item of the menu bar; Return chooses it.
keys F10 Return
snap
for i in $(seq 0 10); do
    expect_colour "$(homeX "$i")" "$homeY" "$green" "tile $i home after Neues Spiel"
    expect_colour "$(slotX "$i")" "$slotY" "$white" "slot $i empty after Neues Spiel"
done
pass "F10 and Return start a new game"

# F1 shows the rules in a window of their own; Escape closes it and the board plays on.
keys F1
rules=$(timeout 5 xdotool search --sync --onlyvisible --name '^Spielregeln$' | head -1) ||
    fail "F1 opened no window Spielregeln"
xdotool windowfocus --sync "$rules" key Escape
sleep 0.3
if xdotool search --onlyvisible --name '^Spielregeln$' >/dev/null; then
    fail "Escape left the rules open"
fi
pass "F1 opens the rules and Escape closes them"

# H gives a hint, which fills the first slot; Ctrl+N deals anew.
keys h
snap
expect_colour "$(slotX 0)" "$slotY" "$green" "slot 0 filled by the hint"
keys ctrl+n
snap
expect_colour "$(slotX 0)" "$slotY" "$white" "slot 0 empty after Ctrl+N"
pass "H gives a hint and Ctrl+N starts a new game"
