#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The board under four colour schemes of qt6ct, as a desktop sets them: light, dark, and
# high contrast black on white and white on black. In each, one tile is dragged over slot
# 2, and the screenshot must show every text on the board at 4.5:1 against its fill, and
# the slot borders, the focus frame and the landing mark at 3:1 (contrast.py). The window
# must also name the class that the desktop entry names, so that a desktop ties it to its
# launcher. With QUIRLEX_SHOTS set, the screenshots are kept there.
#   schemes.sh PATH/TO/quirlex PATH/TO/org.example.quirlex.desktop
set -euo pipefail
here=$(dirname "$0")
source "$here/board.sh"

scheme() { # NAME, then the 21 colours of each colour group in QPalette's order of roles
    local name=$1
    shift
    mkdir -p "$XDG_CONFIG_HOME/qt6ct/colors"
    local colours
    colours=$(
        IFS=,
        echo "$*"
    )
    printf '[ColorScheme]\nactive_colors=%s\ninactive_colors=%s\ndisabled_colors=%s\n' \
        "$colours" "$colours" "$colours" >"$XDG_CONFIG_HOME/qt6ct/colors/$name.conf"
    echo "$XDG_CONFIG_HOME/qt6ct/colors/$name.conf"
}

start_xvfb 1280x800
start_openbox
export QT_QPA_PLATFORMTHEME=qt6ct
declare -A schemes=(
    [light]=/usr/share/qt6ct/colors/airy.conf
    [dark]=/usr/share/qt6ct/colors/darker.conf
    [hc-black-on-white]=$(scheme hc-black-on-white '#000000' '#ffffff' '#ffffff' '#ffffff' \
        '#000000' '#000000' '#000000' '#ffffff' '#000000' '#ffffff' '#ffffff' '#000000' \
        '#000000' '#ffffff' '#0000ee' '#551a8b' '#ffffff' '#000000' '#ffffff' '#000000' '#000000')
    [hc-white-on-black]=$(scheme hc-white-on-black '#ffffff' '#000000' '#000000' '#000000' \
        '#ffffff' '#ffffff' '#ffffff' '#000000' '#ffffff' '#000000' '#000000' '#ffffff' \
        '#ffff00' '#000000' '#00ffff' '#ff80ff' '#000000' '#ffffff' '#000000' '#ffffff' '#ffffff')
)

for name in light dark hc-black-on-white hc-white-on-black; do
    stage "the $name scheme"
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' \
        "${schemes[$name]}" >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
    open_board "$1" "the $name scheme" 100 100 1
    # Tile 5 grabbed in its middle and held 20 pixels below slot 2.
    xdotool mousemove $((boardX + 56 + 48 * 5 + 24)) $((boardY + 72 + 16)) mousedown 1
    xdotool mousemove $((boardX + 100)) $((boardY + 60)) sleep 0.1 \
        mousemove $((boardX + 8 + 48 * 2 + 24)) $((boardY + 36 + 16))
    sleep 0.4
    import -window root "$work/$name.png"
    xdotool mouseup 1
    python3 "$here/contrast.py" "$work/$name.png" "$boardX" "$boardY" ||
        fail "the $name scheme falls short"
    pass "the $name scheme: every text, border and mark stands out"
    if [ -n "${QUIRLEX_SHOTS:-}" ]; then
        convert "$work/$name.png" -crop "$((WIDTH + 2))x$((HEIGHT + 30))+$((X - 1))+$((Y - 29))" \
            +repage "$QUIRLEX_SHOTS/scheme-$name.png"
    fi
    if [ "$name" = light ]; then
        # The class in WM_CLASS, the second string, is what StartupWMClass must name.
        class=$(xprop -id "$main" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
        entry=$(sed -n 's/^StartupWMClass=//p' "$2")
        [ -n "$class" ] && [ "$class" = "$entry" ] ||
            fail "WM_CLASS names \"$class\", the desktop entry \"$entry\""
        pass "WM_CLASS \"$class\" is the desktop entry's StartupWMClass"
    fi
    kill "$game"
    wait "$game" 2>/dev/null || true
done
