# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end scripts: starts the built game in a private X server and reads
# its board back from the screen. Board points are given in twips, as the game lays them
# out. start_game PATH/TO/quirlex sets main (the window), winX, winY, winW, winH and clientY.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

# CTest shows a test's output only when it ends; so that a run of many seconds does not
# look like a hang, each stage also goes straight to the terminal when there is one, on a
# line of its own above CTest's progress line.
if [ ! -t 1 ] && { true >/dev/tty; } 2>/dev/null; then exec 9>/dev/tty; else exec 9>/dev/null; fi
stage() { printf '\r\033[Ke2e_%s: %s\n' "$(basename "$0" .sh)" "$*" >&9; }
fail() { echo "FAIL: $*" >&2; stage "FAIL: $*"; exit 1; }
pass() { echo "ok: $*"; stage "ok: $*"; }

start_game() {
    stage "starting the game in Xvfb"
    start_xvfb 1280x800
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

    "$1" 2>"$work/game.log" &
    pids+=($!)
    main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quirlex$' | head -1) ||
        fail "no window titled Quirlex appeared: $(cat "$work/game.log")"
    pass "the window appears with the title Quirlex"

    # Leave room around the window, so that the pointer can leave it on every side.
    xdotool windowmove --sync "$main" 100 100
    eval "$(xdotool getwindowgeometry --shell "$main")"
    winX=$X winY=$Y winW=$WIDTH winH=$HEIGHT
    # The client area (646 x 111) hangs below the menu bar.
    clientY=$((winY + winH - 111))
}

# client_geometry WINDOW: X, Y, WIDTH and HEIGHT of its client area on the screen, as the
# X server has it, inside any frame of the window manager.
client_geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# open_board GAME WHAT X Y SCALE: starts the game, moves its window to (X, Y) and sets game
# (its process), main (its window), X, Y, WIDTH and HEIGHT of its client area, and boardX
# and boardY, where the board's top left corner lies on the screen: the board, 646 by 111
# pixels at scale 1, hangs in the middle of the window below the menu bar.
open_board() {
    "$1" 2>"$work/game.log" &
    game=$!
    main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quirlex$' | head -1) ||
        fail "$2: no window: $(cat "$work/game.log")"
    xdotool windowmove --sync "$main" "$3" "$4"
    sleep 0.5
    client_geometry "$main"
    boardX=$((X + (WIDTH - 646 * $5) / 2)) boardY=$((Y + HEIGHT - 111 * $5))
}

# start_openbox: a window manager in the X server, once it has taken charge of the screen;
# a window mapped while it starts may stay unseen.
start_openbox() {
    openbox >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]] && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

# choose N: F10, N times Right, Return in the game's window: the N-th enabled item right of
# "Neues Spiel", on which F10 opens the bar.
choose() {
    xdotool windowfocus --sync "$main" key F10
    sleep 0.2
    for _ in $(seq "$1"); do
        xdotool key Right
        sleep 0.1
    done
    xdotool key Return
    sleep 0.4
}

px() { echo $((winX + $1 / 15)); }
py() { echo $((clientY + $1 / 15)); }

snap() { import -window root "$work/shot.png"; }
colour() { # colour at a board point in twips, from the last snap
    convert "$work/shot.png" -crop "1x1+$(px "$1")+$(py "$2")" -depth 8 txt:- |
        grep -o '#[0-9A-F]\{6\}' | head -1
}
expect_colour() { # twipsX twipsY colour what
    local got
    got=$(colour "$1" "$2")
    [ "$got" = "$3" ] || fail "$4: colour $got at ($1, $2) twips, expected $3"
}
green='#00FF00' white='#FFFFFF' red='#FF0000'

# A point just inside the top left corner of a tile at home and of a slot.
homeX() { echo $((840 + 720 * $1 + 60)); }
homeY=1140
slotX() { echo $((120 + 720 * $1 + 60)); }
slotY=300

# Closes every message box with Return and prints how many there were.
close_boxes() {
    local boxes=0 box
    while box=$(timeout 3 xdotool search --sync --onlyvisible --name '^Quirlex$' |
        grep -vx "$main" | head -1); do
        xdotool windowfocus --sync "$box" key Return
        sleep 0.3
        boxes=$((boxes + 1))
    done
    echo "$boxes"
}
