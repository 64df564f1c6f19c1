#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game on a screen of 1600 by 1000 pixels with a system font of 20 points (set through
# qt6ct, as a desktop sets it), and at QT_SCALE_FACTOR=2. Each time the window must hold
# the board whole in its middle, and "Statistik" and "Spielregeln" must open within the
# screen. With QUIRLEX_SHOTS set, the screenshots of the board and of "Statistik" are kept
# there (the rules' many lines of text would make a large picture).
#   bigscreens.sh PATH/TO/quirlex
set -euo pipefail
source "$(dirname "$0")/board.sh"

start_xvfb 1600x1000
start_openbox
mkdir -p "$XDG_CONFIG_HOME/qt6ct"

red_at() { # x y: whether the last snap is board red there
    [ "$(convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- |
        grep -o '#[0-9A-F]\{6\}' | head -1)" = "#FF0000" ]
}

# dialog NAME KEYS: opens a dialog by its keys and checks that its frame fits the screen.
dialog() {
    local window
    xdotool windowfocus --sync "$main" key "$2"
    window=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -1) ||
        fail "$run: no window $1"
    sleep 0.5
    client_geometry "$window"
    # The frame: openbox's title bar above the client, its borders around.
    [ "$Y" -ge 20 ] && [ $((Y + HEIGHT)) -le 999 ] && [ "$X" -ge 1 ] && [ $((X + WIDTH)) -le 1599 ] ||
        fail "$run: $1 at ${WIDTH}x${HEIGHT}+$X+$Y leaves the screen"
    pass "$run: $1 (${WIDTH}x${HEIGHT}) fits the screen"
    [ -z "${QUIRLEX_SHOTS:-}" ] || [ "$1" != Statistik ] ||
        import -window root -crop "$((WIDTH + 2))x$((HEIGHT + 24))+$((X - 1))+$((Y - 23))" \
            +repage +dither -colors 16 "$QUIRLEX_SHOTS/big-$run-statistik.png"
    xdotool windowfocus --sync "$window" key Escape
    sleep 0.3
}

for run in font20 scale2; do
    stage "$run"
    if [ $run = font20 ]; then
        scale=1
        export QT_QPA_PLATFORMTHEME=qt6ct
        printf '[Appearance]\nstyle=Fusion\n[Fonts]\ngeneral="DejaVu Sans,20,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"\n' \
            >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
    else
        scale=2
        unset QT_QPA_PLATFORMTHEME
        export QT_SCALE_FACTOR=2
    fi
    open_board "$1" "$run" 20 40 "$scale"
    breite=$((646 * scale))
    snap
    red_at "$boardX" $((boardY + 2)) && red_at $((boardX + breite - 1)) $((boardY + 2)) ||
        fail "$run: the board is not whole in the middle of the ${WIDTH}-pixel window"
    if [ "$WIDTH" -gt "$breite" ]; then
        ! red_at $((boardX - 1)) $((boardY + 2)) && ! red_at $((boardX + breite)) $((boardY + 2)) ||
            fail "$run: the board is not in the middle of the window"
    fi
    pass "$run: the ${WIDTH}x${HEIGHT} window holds the board whole in its middle"
    [ -z "${QUIRLEX_SHOTS:-}" ] ||
        convert "$work/shot.png" -crop "$((WIDTH + 2))x$((HEIGHT + 24))+$((X - 1))+$((Y - 23))" \
            +repage "$QUIRLEX_SHOTS/big-$run-board.png"
    dialog Statistik alt+s
    dialog Spielregeln F1
    kill "$game"
    wait "$game" 2>/dev/null || true
done
