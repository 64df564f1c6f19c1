// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Board.h"
#include "game/Layout.h"
#include "game/Puzzle.h"
#include "game/Raetselmacher.h"
#include "game/Tagesraetsel.h"
#include "runtime/Uhr.h"
#include "term/GleicherWert.h"

#include <string>

namespace quirlex {

void Puzzle::NeuesSpiel() {
    RaetselSpielen(RaetselMachen(
        zufall_, Vorgaben{stand_.MaxBetrag, stand_.Stellen, stand_.schwierigkeit}, gewinnanteil_));
}

void Puzzle::RaetselSpielen(const Raetselinhalt& inhalt) {
    const bool warTagesraetsel = tagesraetsel_.has_value();
    tagesraetsel_.reset();
    Spielen(inhalt);
    if (warTagesraetsel) {
        TitelZeigen();
    }
}

void Puzzle::TagesraetselSpielen(const Datum& heute) {
    Spielen(Tagesraetsel(heute));
    tagesraetsel_ = heute;
    TitelZeigen();
}

void Puzzle::Spielen(const Raetselinhalt& inhalt) {
    // A drag in progress ends with the old game: its tile goes home with the others, and the
    // next press starts a drag of the new game.
    stand_.Ziehen = false;
    stand_.Versuche = 0;
    laeuft_ = true;
    getippt_.clear();
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        board_.setAtomEnabled(i, true);
    }
    board_.setMTippEnabled(true);
    TestAnbieten(false);
    loesungen_.reset();
    inhalt_ = inhalt;
    std::string text;
    for (const std::string& teil : inhalt_.teile) {
        text += teil;
    }
    stand_.Raetsel.STerm(text);
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        stand_.Platz[i] = -1;
        stand_.Belegung[i] = -1;
        AtomHeim(i);
    }
    ziel_ = wertText(stand_.Raetsel);
    board_.setErgebnisCaption(ziel_);
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        board_.setAtomCaption(i, inhalt_.beschriftung[i]);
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
