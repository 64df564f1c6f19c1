// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Loesungsliste.h"

#include "game/Gesprochen.h"
#include "runtime/NumberText.h"

#include <utility>

namespace quirlex {

// Turns rows of captions into the lines of the solutions list. loesungszeilen builds each line in
// two forms from the same row, one with the captions as they stand and one passed through
// gesprochen piece by piece, and appends the same mark to both, so the shown and the spoken line
// agree. Nothing is kept between calls, and the lines come out in the order of the rows given.
std::string reiheText(const Reihe& reihe) {
    std::string text = reihe[0];
    for (std::size_t s = 1; s < reihe.size(); ++s) {
        text += ' ';
        text += reihe[s];
    }
    return text;
}

namespace {

std::string reiheGesprochen(const Reihe& reihe) {
    std::string text = gesprochen(reihe[0]);
    for (std::size_t s = 1; s < reihe.size(); ++s) {
        text += ' ';
        text += gesprochen(reihe[s]);
    }
    return text;
}

} // namespace

std::vector<Loesungszeile> loesungszeilen(const std::vector<Reihe>& loesungen, const Reihe& raetsel,
                                          const std::optional<Reihe>& gewonnen) {
    std::vector<Loesungszeile> zeilen;
    zeilen.reserve(loesungen.size());
    for (const Reihe& reihe : loesungen) {
        Loesungszeile zeile{reiheText(reihe), reiheGesprochen(reihe), reihe == raetsel,
                            gewonnen && reihe == *gewonnen};
        if (zeile.raetsel || zeile.spieler) {
            // At least one flag is set here, so the last branch can only mean the player's row; a
            // row that is both gets one joint mark.
            const std::string_view marke = zeile.raetsel && zeile.spieler
                                               ? "Term des Rätsels, deine Lösung"
                                           : zeile.raetsel ? "Term des Rätsels"
                                                           : "deine Lösung";
            zeile.text += "   (" + std::string(marke) + ")";
            zeile.vorgelesen += ", " + std::string(marke);
        }
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

std::string loesungenTitel(std::size_t anzahl) {
    // Only exactly 1 takes the singular, so an empty list is counted in the plural.
    return integerText(static_cast<std::int64_t>(anzahl)) + (anzahl == 1 ? " Lösung" : " Lösungen");
}

} // namespace quirlex
