# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run the game in a private X server. Gives a scratch folder
# $work and the array pids; on exit every process in pids is ended and $work removed.
# start_xvfb WIDTHxHEIGHT starts the server and points DISPLAY at it.

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb() {
    # Xvfb picks a free display number and writes it to fd 3.
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
    export DISPLAY=":$(cat "$work/display")"
    # The game as a player sees it, not as a test platform or a desktop theme shows it.
    unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
    # Settings are read from and written to the scratch folder, not the player's own.
    export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
}
