#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the game in a virtual X server (Xvfb), waits for its window and captures it.
# Usage: screenshot.sh [PATH/TO/quirlex [OUTPUT.png]]
# QT_SCALE_FACTOR, when set, is passed on (2 shows the board as on a high-density screen).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/app/quirlex}
out=${2:-$root/docs/screenshot.png}
[ -x "$game" ] || { echo "no game at $game; build it first (make)" >&2; exit 1; }

source "$root/scripts/xvfb.sh"
start_xvfb 1600x500

"$game" 2>"$work/game.log" &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quirlex$' | head -1) || {
    echo "no window titled Quirlex appeared: $(cat "$work/game.log")" >&2
    exit 1
}
# Let the first frame reach the screen.
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root "$work/root.png"
mkdir -p "$(dirname "$out")"
convert "$work/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
echo "$out: ${WIDTH}x${HEIGHT}"
