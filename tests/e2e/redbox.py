#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The board's red in a screenshot: redbox.py SHOT.png prints the number of pixels of pure
red in the rows that hold at least 50 of them, as the board's rows do and the window
icon's do not, and the box around them: "COUNT LEFT TOP RIGHT BOTTOM"."""

import subprocess
import sys

ppm = subprocess.run(["convert", sys.argv[1], "-depth", "8", "ppm:-"], check=True,
                     capture_output=True).stdout
fields = ppm.split(maxsplit=4)
width, data = int(fields[1]), fields[4]
count, xs, ys = 0, [], []
for y in range(len(data) // (3 * width)):
    row = data[y * width * 3:(y + 1) * width * 3]
    red = [x for x in range(width) if row[3 * x:3 * x + 3] == b"\xff\x00\x00"]
    if len(red) >= 50:
        count += len(red)
        xs += [red[0], red[-1]]
        ys.append(y)
print(count, min(xs, default=-1), min(ys, default=-1), max(xs, default=-1), max(ys, default=-1))
