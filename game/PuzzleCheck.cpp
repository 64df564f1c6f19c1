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

    // Every game that ends is on disk before a box tells the player: a logout or a kill
    // while the box is open keeps it.
    if (versuch.IstGueltig() && gleicherWert(versuch, stand_.Raetsel)) {
        ++stand_.Geloest;
        ++stand_.Spiele;
        SpielBerichten(Ausgang::Geloest);
        dialogs_.messageBox("Gratulation! Du hast das Rätsel gelöst!", Titel);
        SpielBeenden();
        return;
    }
    const std::string meldung =
        fehlversuchMeldung(versuch.IstGueltig() ? "Leider ist der eingegebene Term nicht richtig."
                                                : "Der Term ist nicht gültig!",
                           versuch, stand_.Versuche + 1);
    ++stand_.Versuche;
    const bool vorbei = stand_.Versuche >= VersucheProSpiel;
    if (vorbei) {
        ++stand_.Spiele;
        SpielBerichten(Ausgang::Gezeigt);
    }
    dialogs_.messageBox(meldung, Titel);
    if (vorbei) {
        dialogs_.messageBox("Das waren drei Versuche. Hier kommt die Lösung.", Titel);
        LoesungZeigen();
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
