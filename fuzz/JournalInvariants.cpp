// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/JournalInvariants.h"

#include "record/Journal.h"

#include <set>

namespace quirlex {

// Checks the journal reader against a second reading of the same text. journalLesen hands over its
// games through a callback, while a loop cuts the text at each newline and gives every complete
// line to journalZeileLesen. Both ways must find the same games in the same order, and the counts
// must cover the lines. The games are then written with journalZeile and read once more, which
// must return them unchanged.
std::vector<std::string> journalInvariantViolations(std::string_view text) {
    std::vector<std::string> verstoesse;
    std::vector<Spielbericht> spiele;
    const Journalzahlen zahlen =
        journalLesen(text, [&](const Spielbericht& bericht) { spiele.push_back(bericht); });

    // The lines one by one, as a reader of the file by hand sees them.
    std::vector<Spielbericht> erwartet;
    std::set<std::string> gesehen;
    std::size_t zeilen = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t ende = rest.find('\n');
        std::string_view zeile = rest.substr(0, ende);
        rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
        // Counted before the torn check, so an unfinished last line must show up in the counts
        // too: "a\nb" makes two lines.
        ++zeilen;
        if (ende == std::string_view::npos) {
            break; // torn: never read, whatever it holds
        }
        const std::optional<Spielbericht> bericht = journalZeileLesen(zeile);
        if (!bericht) {
            continue;
        }
        // Taken off before both the comparison and the set, so the same line ending in "\r\n" and
        // in "\n" counts as one game.
        if (zeile.ends_with('\r')) {
            zeile.remove_suffix(1);
        }
        if (journalZeile(*bericht) != std::string(zeile) + "\n") {
            verstoesse.push_back("a line read as a game is not the line written for it: " +
                                 std::string(zeile));
        }
        if (gesehen.insert(std::string(zeile)).second) {
            erwartet.push_back(*bericht);
        }
    }
    if (zahlen.spiele + zahlen.uebersprungen + zahlen.doppelt != zeilen) {
        verstoesse.push_back("the counts do not add up to the " + std::to_string(zeilen) +
                             " lines");
    }
    if (zahlen.spiele != spiele.size() || spiele != erwartet) {
        verstoesse.push_back("the games read are not the lines that read, each once");
    }
    std::string neu;
    for (const Spielbericht& bericht : spiele) {
        neu += journalZeile(bericht);
    }
    std::vector<Spielbericht> wieder;
    const Journalzahlen nochmal =
        journalLesen(neu, [&](const Spielbericht& bericht) { wieder.push_back(bericht); });
    // spiele should hold each game once, so a copy found here means that two entries were written
    // as the same line.
    if (wieder != spiele || nochmal.uebersprungen != 0 || nochmal.doppelt != 0) {
        verstoesse.push_back("the games written again do not read back to themselves");
    }
    return verstoesse;
}

} // namespace quirlex
