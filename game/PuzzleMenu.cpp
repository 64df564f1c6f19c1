// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Antwort.h"
#include "game/BoardDialogs.h"
#include "game/BoardPicture.h"
#include "game/BoardStorage.h"
#include "game/Puzzle.h"
#include "runtime/NumberText.h"

#include <optional>
#include <string>

namespace quirlex {

void Puzzle::MNeu() {
    NeuesSpiel();
}

void Puzzle::MTest() {
    TermTesten();
}

// Asks until the answer is a number: an empty answer and any other text open the box
// again, each time with the current value as the default. Cancelling or closing the box
// keeps the current value.
void Puzzle::MMax() {
    for (;;) {
        const std::optional<std::string> antwort = dialogs_.inputBox(
            "Gebe den maximalen Betrag der Zahlen ein", Titel, singleText(stand_.MaxBetrag));
        if (!antwort) {
            return;
        }
        if (const std::optional<float> betrag = betragAusAntwort(*antwort)) {
            stand_.MaxBetrag = *betrag;
            EinstellungenMerken();
            Vorarbeit(); // the puzzles made ahead were of the old magnitude
            return;
        }
    }
}

void Puzzle::M0() {
    stand_.Stellen = 0;
    picture_.setStellenChecked(0);
    EinstellungenMerken();
    NeuesSpiel();
}

void Puzzle::M1() {
    stand_.Stellen = 1;
    picture_.setStellenChecked(1);
    EinstellungenMerken();
    NeuesSpiel();
}

void Puzzle::EinstellungenMerken() {
    storage_.saveSettings(einstellungen());
}

void Puzzle::MTipp() {
    Tipp();
}

void Puzzle::MInfo() {
    dialogs_.messageBox(
        "Quirlex Ver. 1.0. Autor: " + autor_.name + ". Email: " + autor_.email + ".", Titel);
}

void Puzzle::MEnde() {
    picture_.close();
}

} // namespace quirlex
