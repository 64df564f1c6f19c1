// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardDialogs.h"
#include "game/BoardPicture.h"
#include "game/Fehlversuch.h"
#include "game/Layout.h"
#include "game/Puzzle.h"
#include "term/GleicherWert.h"

#include <string>

namespace quirlex {

void Puzzle::ErgebnisClick() {
    TermTesten();
}

void Puzzle::TermTesten() {
    if (!testAngeboten_ || stand_.Ziehen) {
        return; // only a full row of a running game is tested, and none with a tile held
    }
    std::string text;
    for (const std::int16_t atom : stand_.Belegung) {
        text += picture_.atomCaption(atom);
    }
    Term versuch;
    versuch.STerm(text);

    if (!versuch.IstGueltig()) {
        dialogs_.messageBox(
            fehlversuchMeldung("Der Term ist nicht gültig!", versuch, stand_.Versuche + 1), Titel);
    } else if (gleicherWert(versuch, stand_.Raetsel)) {
        dialogs_.messageBox("Gratulation! Du hast das Rätsel gelöst!", Titel);
        ++stand_.Geloest;
        ++stand_.Spiele;
        SpielBerichten(Ausgang::Geloest);
        SpielBeenden();
        return;
    } else {
        dialogs_.messageBox(fehlversuchMeldung("Leider ist der eingegebene Term nicht richtig.",
                                               versuch, stand_.Versuche + 1),
                            Titel);
    }

    ++stand_.Versuche;
    if (stand_.Versuche >= VersucheProSpiel) {
        dialogs_.messageBox("Das waren drei Versuche. Hier kommt die Lösung.", Titel);
        LoesungZeigen();
        ++stand_.Spiele;
        SpielBerichten(Ausgang::Gezeigt);
        SpielBeenden();
    }
}

// The tiles stay where they are; the tile in slot s takes the puzzle's piece for slot s, so
// the row reads as the puzzle's term.
void Puzzle::LoesungZeigen() {
    for (int s = 0; s < layout::AtomAnzahl; ++s) {
        picture_.setAtomCaption(stand_.Belegung[s], inhalt_.teile[s]);
    }
    LoesungAnsagen();
}

} // namespace quirlex
