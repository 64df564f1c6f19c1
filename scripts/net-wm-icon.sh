#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the window icon as a window manager reads it: every image in the game window's
# _NET_WM_ICON at its own size, side by side on grey, one row for QT_SCALE_FACTOR 1 and one
# for 2. Usage: net-wm-icon.sh [PATH/TO/quirlex [OUTPUT.png]]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/app/quirlex}
out=${2:-$root/docs/shots/net-wm-icon-scale1-and-scale2.png}
[ -x "$game" ] || { echo "no game at $game; build it first (make)" >&2; exit 1; }

source "$root/scripts/xvfb.sh"
start_xvfb 1600x900

rows=()
for scale in 1 2; do
    QT_SCALE_FACTOR=$scale "$game" 2>"$work/game.log" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quirlex$' | head -1) || {
        echo "no window titled Quirlex appeared: $(cat "$work/game.log")" >&2
        exit 1
    }
    # The game sets its icon once its first frame is out.
    for _ in $(seq 50); do
        xprop -id "$window" _NET_WM_ICON | grep -q '=' && break
        sleep 0.1
    done
    # The property is width, height, then width × height pixels of ARGB, for each image.
    xprop -len 100000000 -id "$window" -notype 32c _NET_WM_ICON | tr -cs '0-9' ' ' |
        dir=$work perl -ane 'my $n = 0; while (@F) {
            my ($w, $h) = splice @F, 0, 2;
            open my $f, ">", sprintf("%s/icon-%02d-%d.rgba", $ENV{dir}, $n++, $w) or die;
            print $f pack("N*", map { (($_ & 0xffffff) << 8) | ($_ >> 24) } splice @F, 0, $w * $h);
        }'
    images=()
    for raw in "$work"/icon-*.rgba; do
        size=${raw##*-}; size=${size%.rgba}
        convert -size "${size}x$size" -depth 8 "rgba:$raw" "$raw.png"
        images+=("$raw.png")
    done
    convert -background '#808080' "${images[@]}" +append "$work/row$scale.png"
    rows+=("$work/row$scale.png")
    rm -f "$work"/icon-*
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
mkdir -p "$(dirname "$out")"
convert -background '#808080' "${rows[@]}" -append "$out"
echo "$out: $(identify -format '%wx%h' "$out")"
