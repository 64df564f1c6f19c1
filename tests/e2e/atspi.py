#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a screen reader reads of a window of the running game, through AT-SPI: the
# description of the window named TITLE, then the name of each item of its lists, one a
# line; or the description of its descendant named NAME.
# Usage: atspi.py TITLE [NAME]
import sys

import pyatspi


def find(node, name):
    for child in node:
        if child is None:
            continue
        if child.name == name:
            return child
        found = find(child, name)
        if found is not None:
            return found
    return None


def list_items(node):
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_LIST_ITEM:
            yield child.name
        else:
            yield from list_items(child)


def main():
    title = sys.argv[1]
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Quirlex":
            continue
        for window in app:
            if window is not None and window.name == title:
                target = window if len(sys.argv) < 3 else find(window, sys.argv[2])
                if target is None:
                    sys.exit("no %r in %r" % (sys.argv[2], title))
                print(target.description)
                if len(sys.argv) < 3:
                    for name in list_items(window):
                        print(name)
                return
    sys.exit("no window %r" % title)


main()
