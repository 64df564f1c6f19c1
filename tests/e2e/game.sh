# Sourced by the end-to-end scripts: the game in a private X server, and a reader of its
# screen. start_game PATH starts both and sets main (the window, moved to 100,100), X, Y,
# WIDTH and HEIGHT (its frame) and clientY (the screen row of the board's top edge).
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

start_game() {
    start_xvfb 1280x800
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    "$1" 2>"$work/game.log" &
    pids+=($!)
    main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quirlex$' | head -1) ||
        fail "no window titled Quirlex appeared: $(cat "$work/game.log")"
    # Leave room around the window, so that the pointer can leave it on every side.
    xdotool windowmove --sync "$main" 100 100
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # The client area (646 x 111) hangs below the menu bar.
    clientY=$((Y + HEIGHT - 111))
}

snap() { import -window root "$work/shot.png"; }
colour() { # colour at a board point in twips, from the last snap
    convert "$work/shot.png" -crop "1x1+$((X + $1 / 15))+$((clientY + $2 / 15))" -depth 8 txt:- |
        grep -o '#[0-9A-F]\{6\}' | head -1
}
