// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardPicture.h"
#include "game/Layout.h"
#include "game/Puzzle.h"
#include "puzzle/Raetselmacher.h"
#include "puzzle/Tagesraetsel.h"
#include "runtime/Uhr.h"
#include "term/GleicherWert.h"

#include <optional>
#include <string>
#include <utility>

namespace quirlex {

// Generation leaves the valid term in `Raetsel`, so it is read only once.
void Puzzle::NeuesSpiel() {
    Spielen(RaetselMachen(zufall_, Vorgaben{stand_.MaxBetrag, stand_.Stellen, stand_.schwierigkeit},
                          gewinnanteil_, stand_.Raetsel),
            std::nullopt);
}

void Puzzle::RaetselSpielen(const Raetselinhalt& inhalt) {
    stand_.Raetsel.STerm(inhalt.term());
    Spielen(inhalt, std::nullopt);
}

void Puzzle::TagesraetselSpielen(const Datum& heute) {
    const Raetselinhalt inhalt = Tagesraetsel(heute);
    stand_.Raetsel.STerm(inhalt.term());
    Spielen(inhalt, heute);
}

void Puzzle::Spielen(Raetselinhalt inhalt, const std::optional<Datum>& tagesraetsel) {
    // A drag in progress ends with the old game: its tile goes home with the others, and the
    // next press starts a drag of the new game.
    stand_.Ziehen = false;
    LandungZeigen();
    stand_.Versuche = 0;
    laeuft_ = true;
    getippt_.clear();
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        picture_.setAtomEnabled(i, true);
    }
    picture_.setMTippEnabled(true);
    TestAnbieten(false);
    loesungen_.reset();
    inhalt_ = std::move(inhalt);
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        stand_.Platz[i] = -1;
        stand_.Belegung[i] = -1;
        AtomHeim(i);
    }
    ziel_ = wertText(stand_.Raetsel);
    picture_.setErgebnisCaption(ziel_);
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        picture_.setAtomCaption(i, inhalt_.beschriftung[i]);
    }
    // The caption names a daily puzzle, and forgets it with the next game.
    const bool tagWechselt = tagesraetsel_ || tagesraetsel;
    tagesraetsel_ = tagesraetsel;
    if (tagWechselt) {
        TitelZeigen();
    }
    beginn_ = uhr_.sekunden();
    tipps_ = 0;
    BerichtAnbieten();
    // A new deal: the frame starts again on the first tile of the rack.
    fokus_ = {};
    brettFokus_ = {};
    NeuesRaetselAnsagen();
    BoardBeschreiben();
}

} // namespace quirlex
