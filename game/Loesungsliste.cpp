// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Loesungsliste.h"

#include "runtime/NumberText.h"

#include <utility>

namespace quirlex {

// Turns rows of pieces into display text: the pieces of a row are joined by single spaces, and
// loesungszeilen then compares the row with the puzzle's term and the winning row to append a
// note. The title gives the count in singular or plural.
std::string reiheText(const Reihe& reihe) {
    std::string text = reihe[0];
    for (std::size_t s = 1; s < reihe.size(); ++s) {
        text += ' ';
        text += reihe[s];
    }
    return text;
}

std::vector<Loesungszeile> loesungszeilen(const std::vector<Reihe>& loesungen, const Reihe& raetsel,
                                          const std::optional<Reihe>& gewonnen) {
    std::vector<Loesungszeile> zeilen;
    zeilen.reserve(loesungen.size());
    for (const Reihe& reihe : loesungen) {
        // Both flags hold when the player won with the puzzle's own term; an empty `gewonnen` is
        // not dereferenced and leaves `spieler` false.
        Loesungszeile zeile{reiheText(reihe), reihe == raetsel, gewonnen && reihe == *gewonnen};
        if (zeile.raetsel || zeile.spieler) {
            zeile.text += zeile.raetsel && zeile.spieler ? "   (Term des Rätsels, deine Lösung)"
                          : zeile.raetsel                ? "   (Term des Rätsels)"
                                                         : "   (deine Lösung)";
        }
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

std::string loesungenTitel(std::size_t anzahl) {
    return integerText(static_cast<std::int64_t>(anzahl)) + (anzahl == 1 ? " Lösung" : " Lösungen");
}

} // namespace quirlex
