#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Contrast on the board, measured from a screenshot as WCAG 2 defines it.

contrast.py SHOT.png X Y: the board's top left corner on the screen, in pixels at scale 1.
Prints one line per check and exits with 1 when any falls short: every text on the board
4.5:1 against its fill, slot borders, the focus frame and the landing mark 3:1 against what
they sit on. The landing mark is looked for on slot 2, where the script's drag leaves it."""

import subprocess
import sys


def load(path):
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                         capture_output=True).stdout
    # P6, width, height, 255, then the bytes; ImageMagick writes no comments.
    fields = ppm.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    return width, height, fields[4]


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def main():
    width, _, data = load(sys.argv[1])
    ox, oy = int(sys.argv[2]), int(sys.argv[3])

    def pixel(x, y):
        i = ((oy + y) * width + ox + x) * 3
        return tuple(data[i:i + 3])

    def ink(left, top, right, bottom, ground):
        """The strongest contrast of any pixel in the box against the ground."""
        return max(ratio(pixel(x, y), ground)
                   for y in range(top, bottom + 1) for x in range(left, right + 1))

    green, white, red = (0, 255, 0), (255, 255, 255), (255, 0, 0)
    checks = []
    for i in range(11):
        left = 56 + 48 * i
        if i != 5:  # tile 5 is dragged
            checks.append((f"text of tile {i}", ink(left + 5, 76, left + 43, 100, green), 4.5))
    checks.append(("the target's text", ink(578, 18, 645, 47, red), 4.5))
    checks.append(("the sign =", ink(544, 18, 568, 47, red), 4.5))
    for j in (0, 4, 10):
        left = 8 + 48 * j
        checks.append((f"border of slot {j}", ratio(pixel(left + 20, 16), pixel(left + 20, 22)), 3))
    checks.append(("focus frame on tile 0", ratio(pixel(56 + 10, 72 + 2), pixel(56 + 10, 72 + 5)), 3))
    mark = 8 + 48 * 2
    checks.append(("landing mark on slot 2", ratio(pixel(mark + 24, 22), white), 3))
    checks.append(("landing mark's border", ratio(pixel(mark + 24, 16), white), 3))
    failed = False
    for what, got, least in checks:
        ok = got >= least
        failed |= not ok
        print(f"{'ok' if ok else 'FAIL'}: {what} {got:.2f}:1 (at least {least}:1)")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
