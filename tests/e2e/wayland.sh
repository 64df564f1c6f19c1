#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game on Wayland: a weston nested in a private X server, the game with its Wayland
# platform. Weston is asked to maximise the window (its key Super+Shift+M, as a title-bar
# button asks), the board is repainted, and then the same back to normal; the same for the
# "Statistik" dialog, the information message and the input box, two of Qt's boxes that fix
# their own size. A window that keeps its size when maximised breaks the protocol and is
# shut down: the game must live on, with its board whole in the middle of the window. The
# window's app id must be the desktop entry's name. With QUIRLEX_SHOTS set, the screenshots
# of the maximised window and dialog are kept there; QUIRLEX_WESTON_SOCKET names weston's
# socket.
#   wayland.sh PATH/TO/quirlex APP_ID
set -euo pipefail
here=$(dirname "$0")
source "$here/board.sh"

start_xvfb 1600x1000
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=${QUIRLEX_WESTON_SOCKET:-quirlex-$$}
weston --backend=x11-backend.so --use-pixman --socket="$socket" --width=1400 --height=900 \
    --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start: $(cat "$work/weston.log")"
# Weston names the X window it draws into in its log.
compositor=$(sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$work/weston.log" | head -1)
[ -n "$compositor" ] || fail "no window of weston: $(cat "$work/weston.log")"

# The client's side of the protocol, where the app id and any fatal error show.
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$1" 2>"$work/game.log" &
game=$!
pids+=($game)
for _ in $(seq 100); do grep -q 'set_app_id' "$work/game.log" && break; sleep 0.1; done
sleep 2
grep -q "set_app_id(\"$2\")" "$work/game.log" ||
    fail "the app id is not $2: $(grep -o 'set_app_id([^)]*)' "$work/game.log")"
pass "the window's app id is $2, the desktop entry's name"

# keys KEYS...: to the focused window in weston.
keys() {
    xdotool windowfocus --sync "$compositor" key --delay 100 "$@"
    sleep 1.5
}
alive() { # what
    if ! kill -0 "$game" 2>/dev/null || grep -q 'Protocol error\|does not match' "$work/game.log"; then
        fail "$1: the game died: $(grep -m3 'error' "$work/game.log")"
    fi
}
board() { # NAME: the screenshot's red box, "COUNT LEFT TOP RIGHT BOTTOM"
    import -window "$compositor" "$work/$1.png"
    [ -z "${QUIRLEX_SHOTS:-}" ] || [ "$1" = normal ] || [ "$1" = back ] ||
        convert "$work/$1.png" +dither -colors 16 "$QUIRLEX_SHOTS/wayland-$1.png"
    python3 "$here/redbox.py" "$work/$1.png"
}

whole() { # WHAT COUNT LEFT TOP RIGHT BOTTOM: the red box is the board's, 646 by 111
    [ "$2" -gt 20000 ] && [ $(($5 - $3 + 1)) -eq 646 ] && [ $(($6 - $4 + 1)) -eq 111 ] ||
        fail "$1: the board is not whole: $2 red pixels in $3..$5, $4..$6"
}
# shellcheck disable=SC2046 # the box's five numbers
whole "at first" $(board normal)

keys super+shift+m Right Right
alive "maximised and repainted"
read -r count left top right bottom <<<"$(board maximised)"
whole maximised "$count" "$left" "$top" "$right" "$bottom"
# Weston's output is 1400 pixels wide.
[ $((left + right)) -ge 1397 ] && [ $((left + right)) -le 1401 ] ||
    fail "maximised, the board is not in the middle: $left..$right"
pass "maximised: the game lives on, the board whole in the middle ($left..$right, $top..$bottom)"

keys super+shift+m Left
alive "back to normal"
# shellcheck disable=SC2046
whole "back to normal" $(board back)
pass "back to normal: the game lives on with its board"

keys alt+s
grep -q 'set_title("Statistik")' "$work/game.log" || fail "no Statistik dialog"
keys super+shift+m Tab Tab
alive "the Statistik dialog maximised"
board statistik >/dev/null
keys super+shift+m Escape
alive "the Statistik dialog back to normal and closed"
pass "Statistik maximised and back: the game lives on"

# Qt's own boxes: the information message and the input box of "Maximum".
keys alt+i
keys super+shift+m Tab
alive "the information message maximised"
keys super+shift+m Return
alive "the information message back to normal and closed"
keys alt+e Return
keys super+shift+m Tab
alive "the input box maximised"
keys super+shift+m Escape
alive "the input box back to normal and cancelled"
pass "the information message and the input box maximised and back: the game lives on"
