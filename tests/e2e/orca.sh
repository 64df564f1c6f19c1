#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays a short game by keys under the Orca screen reader, opens every window around the
# board ("Lösungen", "Spielregeln", "Statistik", the code's box) and checks what Orca says:
# its own "SPEECH OUTPUT" lines in its debug log, which is what speech-dispatcher is handed. Orca,
# the AT-SPI bus and speech-dispatcher run on a private D-Bus session in a private X server
# (Xvfb), with a home of their own, so the player's own settings are neither read nor
# changed; speech-dispatcher's dummy module needs no sound card.
# Usage: orca.sh PATH/TO/quirlex
set -euo pipefail

# The whole run on a session bus of its own, which ends with it.
if [ -z "${QUIRLEX_ORCA_BUS:-}" ]; then
    exec env QUIRLEX_ORCA_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "$0")/board.sh"

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" \
    "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Orca keeps its settings through GSettings; in memory they start as the defaults.
export GSETTINGS_BACKEND=memory
export LANG=de_DE.UTF-8
unset LC_ALL
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
EOF

log="$work/orca.log"
# Orca's speech from line $1 of the log on, one utterance a line after its time of day and a
# tab: the text between the quotes, without the full stop that Orca adds for a pause. A text
# of several lines (the failure box has two) is joined into one, its lines apart by a space.
speech_from() {
    tail -n +"$1" "$log" 2>/dev/null |
        awk '/^[0-9:.]+ - / { if (NR > 1) print entry; entry = $0; next } { entry = entry " " $0 }
             END { if (NR > 0) print entry }' |
        sed -n "s/^\([0-9:.]*\) - SPEECH OUTPUT: '\(.*\)' \?{.*$/\1\t\2/p" | sed 's/\.$//'
}
# A place in the log: its length in lines and the time of day, as the log writes it.
mark() { echo "$(wc -l <"$log") $(date +%T.%N)"; }
seconds() { LC_ALL=C awk -F: '{ printf "%.3f", $1 * 3600 + $2 * 60 + $3 }' <<<"$1"; }

# await_speech MARK REGEX TENTHS: waits up to TENTHS tenths of a second for Orca to say an
# utterance that matches REGEX after MARK; prints it with the seconds from MARK, the key.
await_speech() {
    local from=${1% *} since=${1#* } time text
    for _ in $(seq "$3"); do
        while IFS=$'\t' read -r time text; do
            if [[ $text =~ $2 ]]; then
                echo "'$text' $(LC_ALL=C awk -v a="$(seconds "$since")" \
                    -v b="$(seconds "$time")" 'BEGIN { printf "%.2f", b - a }') s after the key"
                return 0
            fi
        done < <(speech_from "$from")
        sleep 0.1
    done
    return 1
}

# expect_speech MARK REGEX WHAT: the same within ten seconds, or the test fails.
expect_speech() {
    local said
    if said=$(await_speech "$1" "$2" 100); then
        pass "$3: Orca says $said"
        return
    fi
    echo "Orca said after the key:" >&2
    speech_from "${1% *}" | cut -f2 | sed 's/^/    /' >&2
    fail "$3: nothing like '$2'"
}

# go KEY REGEX WHAT: presses KEY until Orca names an item that matches REGEX, at most ten
# times; so the walk through the menus needs no count of the items on the way.
go() {
    local n said first
    first=$(mark)
    for n in $(seq 10); do
        m=$(mark)
        keys "$1"
        if said=$(await_speech "$m" "$2" 15); then
            pass "$3: Orca says $said"
            return
        fi
    done
    echo "Orca said after the first key:" >&2
    speech_from "${first% *}" | cut -f2 | sed 's/^/    /' >&2
    fail "$3: $1 reached nothing like '$2'"
}

stage "starting the AT-SPI bus and Orca"
start_xvfb 1280x800
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
# Orca writes its debug log through a buffer, so the last lines would come only at its end;
# here it runs with its text files written line by line, to be read as it speaks.
# It runs under the interpreter that its own first line names.
orca=$(command -v orca) || fail "Orca is not installed"
python=$(head -1 "$orca" | sed 's/^#! *//')
ORCA="$orca" "$python" - --debug-file="$log" >"$work/orca.out" 2>&1 <<'EOF' &
import builtins
import os
import runpy
import sys

real_open = builtins.open


def line_buffered(file, mode="r", *args, **kwargs):
    if "w" in mode and "b" not in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return real_open(file, mode, *args, **kwargs)


builtins.open = line_buffered
sys.argv[0] = "orca"
runpy.run_path(os.environ["ORCA"], run_name="__main__")
EOF
pids+=($!)
for _ in $(seq 200); do
    [ -n "$(speech_from 1)" ] && break
    sleep 0.1
done
[ -n "$(speech_from 1)" ] || fail "Orca did not start: $(cat "$work/orca.out")"
pass "Orca runs: '$(speech_from 1 | head -1 | cut -f2)'"

# Without a window manager nothing gives the focus back after a box closes; the key goes
# to the window as it does to a player's.
m=$(mark)
start_game "$1"
keys() { xdotool windowfocus --sync "$main" key --delay 80 "$@"; }
typed() { xdotool windowfocus --sync "$main" type --delay 80 "$1"; }
xdotool windowfocus --sync "$main"
expect_speech "$m" '^Kärtchen .*, im Regal' "the window comes up on the framed tile"
expect_speech "$m" '^Neues Rätsel, Zielwert (minus )?[0-9]+$' "the start names the target"

# "Tipp" from the menu bar: F10, Right to it, Return. Each time is taken from the last key,
# after Orca has said what the keys before it did.
go F10 '^Neues Spiel( |$)' "F10 opens the menu bar"
go Right '^Tipp( |$)' "the item Tipp"
m=$(mark)
keys Return
expect_speech "$m" '^Kärtchen .* in Feld 1$' "the hint places a tile"
m=$(mark)
keys BackSpace
expect_speech "$m" '^Kärtchen .* zurück im Regal$' "Backspace sends it home"

# A row that begins with a closing bracket is never a valid term, so the tests fail.
m=$(mark)
typed ')'
expect_speech "$m" '^Kärtchen Klammer zu in Feld 1$' "a typed tile is placed"
m=$(mark)
typed 'x'
expect_speech "$m" '^Kein Kärtchen für x$' "a key that fits no tile is refused"
m=$(mark)
keys space
expect_speech "$m" '^Kärtchen .* in Feld 2$' "Space places the framed tile"
for _ in $(seq 8); do keys space; done
sleep 1
m=$(mark)
keys space
expect_speech "$m" '^Kärtchen .* in Feld 11$' "the last tile"
expect_speech "$m" '^Reihe voll, Term testen möglich$' "the full row"
m=$(mark)
keys Tab
expect_speech "$m" '^Zielwert .*, Term testen möglich' "the target, while the test is possible"
m=$(mark)
keys Tab
expect_speech "$m" '^(Kärtchen|Feld) ' "Tab goes back to the board"

# test_row WHAT: Enter tests the row; each box is read, closed with Return, and the main
# window takes the keys again.
box_text=
test_row() {
    local box
    m=$(mark)
    keys Return
    box=$(timeout 5 xdotool search --sync --onlyvisible --name '^Quirlex$' | grep -vx "$main" | head -1) ||
        fail "$1: no message box"
    xdotool windowfocus --sync "$box"
    expect_speech "$m" "$box_text" "$1, the box is read"
    m=$(mark)
    xdotool windowfocus --sync "$box" key Return
    sleep 0.3
    xdotool windowfocus --sync "$main"
}
box_text='Der Term ist nicht gültig!'
test_row "the first wrong test"
expect_speech "$m" '^(Kärtchen .*, in Feld |Feld )[0-9]+' "back from the box, the framed control"
test_row "the second wrong test"
expect_speech "$m" '^(Kärtchen .*, in Feld |Feld )[0-9]+' "back from the box, the framed control"

m=$(mark)
keys Return
for text in 'Der Term ist nicht gültig!' 'Das waren drei Versuche\. Hier kommt die Lösung'; do
    box=$(timeout 5 xdotool search --sync --onlyvisible --name '^Quirlex$' | grep -vx "$main" | head -1) ||
        fail "no box '$text'"
    xdotool windowfocus --sync "$box"
    expect_speech "$m" "$text" "the third wrong test, a box is read"
    m=$(mark)
    xdotool windowfocus --sync "$box" key Return
    sleep 0.3
done
xdotool windowfocus --sync "$main"
expect_speech "$m" '^Lösung: (Klammer auf|Klammer zu|plus|minus|mal|[0-9]+|Komma| )+$' \
    "the solution, piece by piece"

# window_named REGEX: the visible window of that title other than the main one, focused.
window_named() {
    local id
    id=$(timeout 5 xdotool search --sync --onlyvisible --name "$1" | grep -vx "$main" | head -1) ||
        fail "no window '$1'"
    xdotool windowfocus --sync "$id"
    echo "$id"
}
words='(Klammer auf|Klammer zu|plus|minus|mal|[0-9]+|Komma| )+'

# "Lösungen": F10, Right to "Rätsel", which opens on its first item; its letter L.
go F10 '^Neues Spiel( |$)' "F10 opens the menu bar"
go Right '^Rätsel, Untermenü$' "Rätsel, announced as a submenu"
m=$(mark)
keys l
dialog=$(window_named '^[0-9]+ Lösung(en)?$')
expect_speech "$m" "^$words, Term des Rätsels\$" \
    "Lösungen opens on the puzzle's row, in the board's words with its mark"
m=$(mark)
xdotool windowfocus --sync "$dialog" key Return
sleep 0.3
xdotool windowfocus --sync "$main"
expect_speech "$m" '^Quirlex, 1 Spiel, davon 0 gelöst' "Return closes Lösungen; the caption in words"
expect_speech "$m" '^(Kärtchen .*, in Feld |Feld )[0-9]+' "back from Lösungen, the framed control"

# "Spielregeln" by F1, closed by Return.
m=$(mark)
keys F1
dialog=$(window_named '^Spielregeln$')
expect_speech "$m" '^Spielregeln' "F1 opens the rules"
m=$(mark)
xdotool windowfocus --sync "$dialog" key Return
sleep 0.3
xdotool windowfocus --sync "$main"
expect_speech "$m" '^(Kärtchen .*, in Feld |Feld )[0-9]+' "Return closes the rules, the framed control"

# "Statistik": Tab enters the list of figures, and each is said on its own.
go F10 '^Neues Spiel( |$)' "F10 opens the menu bar"
go Right '^Statistik( |$)' "the item Statistik"
m=$(mark)
keys Return
dialog=$(window_named '^Statistik$')
expect_speech "$m" '^Schließen' "Statistik opens on Schließen"
m=$(mark)
xdotool windowfocus --sync "$dialog" key Tab
expect_speech "$m" '^Spiele: 1$' "Tab reaches the first figure"
m=$(mark)
xdotool windowfocus --sync "$dialog" key Down
expect_speech "$m" '^Gelöst: 0, 0 Prozent$' "Down the next, in words"
for _ in 1 2 3 4; do xdotool windowfocus --sync "$dialog" key Down; sleep 0.2; done
m=$(mark)
xdotool windowfocus --sync "$dialog" key Down
expect_speech "$m" '^Median ohne Tipp: keine$' "a missing time is said as none"
# Tab on to "Zurücksetzen"; after its question, answered "Nein", the dialog opens on it again.
for n in 1 2 3; do
    m=$(mark)
    xdotool windowfocus --sync "$dialog" key Tab
    await_speech "$m" 'Druckknopf|Liste|Balkendiagramm' 15 >/dev/null || true
done
m=$(mark)
xdotool windowfocus --sync "$dialog" key Return
expect_speech "$m" 'Soll die Statistik wirklich zurückgesetzt werden' "Zurücksetzen asks"
dialog=$(window_named '^Statistik$')
m=$(mark)
xdotool windowfocus --sync "$dialog" key Return
sleep 0.3
dialog=$(window_named '^Statistik$')
expect_speech "$m" '^Zurücksetzen Druckknopf' "after Nein, the focus is back on Zurücksetzen"
m=$(mark)
xdotool windowfocus --sync "$dialog" key Escape
sleep 0.3
xdotool windowfocus --sync "$main"
expect_speech "$m" '^(Kärtchen .*, in Feld |Feld )[0-9]+' "back from Statistik, the framed control"

go F10 '^Neues Spiel( |$)' "F10 opens the menu bar"
m=$(mark)
keys Return
expect_speech "$m" '^Neues Rätsel, Zielwert (minus )?[0-9]+( Komma [0-9])?$' "Neues Spiel"
expect_speech "$m" '^Kärtchen .*, im Regal' "the new deal, on its first tile"

# The decimal places: F10, Right to "Einstellungen", which opens; Down to "Dezimalstellen",
# Right opens it on "0", the current choice, and Down goes to "1".
go F10 '^Neues Spiel( |$)' "F10 opens the menu bar"
go Right '^Einstellungen, Untermenü$' "Einstellungen, announced as a submenu"
go Down '^Dezimalstellen( |$)' "the submenu Dezimalstellen"
expect_speech "$m" '^Dezimalstellen, Untermenü$' "Dezimalstellen, announced as a submenu"
go Right '^0 ' "the submenu opens"
expect_speech "$m" '^0 ausgewählt$' "the item 0, the current choice"
go Down '^1' "the next item"
expect_speech "$m" '^1$' "the item 1, not chosen"
keys Escape
sleep 0.3
keys Escape
sleep 0.3
m=$(mark)
keys Escape
expect_speech "$m" '^Kärtchen .*, im Regal' "back from the menu, the framed tile"

# "Maximum" opens the input box; Esc cancels it.
go F10 '^Neues Spiel( |$)' "F10 opens the menu bar"
go Right '^Einstellungen, Untermenü$' "the submenu Einstellungen"
go Down '^Maximum( |$)' "the item Maximum"
m=$(mark)
keys Return
box=$(timeout 5 xdotool search --sync --onlyvisible --name '^Quirlex$' | grep -vx "$main" | head -1) ||
    fail "Maximum opened no input box"
xdotool windowfocus --sync "$box"
expect_speech "$m" 'Gebe den maximalen Betrag der Zahlen ein' "the input box is read"
m=$(mark)
xdotool windowfocus --sync "$box" key Escape
sleep 0.3
xdotool windowfocus --sync "$main"
expect_speech "$m" '^Kärtchen .*, im Regal' "back from the input box, the framed tile"

# "Tagesrätsel" by its letter T, announced with its day in words.
monate=(Januar Februar März April Mai Juni Juli August September Oktober November Dezember)
heute="$(date +%-d). ${monate[$(($(date +%-m) - 1))]} $(date +%Y)"
go F10 '^Neues Spiel( |$)' "F10 opens the menu bar"
go Right '^Rätsel, Untermenü$' "Rätsel, announced as a submenu"
m=$(mark)
keys t
expect_speech "$m" "^Tagesrätsel vom $heute, Zielwert (minus )?[0-9]+\$" "Tagesrätsel"

# "Rätselcode kopieren" by its letter K: the box spells the code, group by group.
go F10 '^Neues Spiel( |$)' "F10 opens the menu bar"
go Right '^Rätsel, Untermenü$' "Rätsel, announced as a submenu"
m=$(mark)
keys k
dialog=$(window_named '^Quirlex$')
group='[0-9A-Z] [0-9A-Z] [0-9A-Z] [0-9A-Z]'
expect_speech "$m" "Zwischenablage: +$group, $group, $group, [0-9A-Z]( |\\.)" "the code, spelled"
m=$(mark)
xdotool windowfocus --sync "$dialog" key Return
sleep 0.3
xdotool windowfocus --sync "$main"
expect_speech "$m" '^Kärtchen .*, im Regal' "back from the code, the framed tile"
