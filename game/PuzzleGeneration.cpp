// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Board.h"
#include "game/Draws.h"
#include "game/GleicherWert.h"
#include "game/Layout.h"
#include "game/Puzzle.h"
#include "runtime/NumberText.h"
#include "runtime/RandomSource.h"

#include <array>
#include <string>
#include <utility>

namespace quirlex {
namespace {

// Puts `teil` at position p and moves the entries behind it up by one; the last entry,
// empty while brackets are inserted, drops out.
void einfuegen(std::array<std::string, 11>& teile, int p, const char* teil) {
    for (int q = 10; q > p; --q) {
        teile[q] = std::move(teile[q - 1]);
    }
    teile[p] = teil;
}

} // namespace

void Puzzle::NeuesSpiel() {
    // A drag in progress ends with the old game: its tile goes home with the others, and the
    // next press starts a drag of the new game.
    stand_.Ziehen = false;
    LandungZeigen();
    stand_.Versuche = 0;
    laeuft_ = true;
    getippt_.clear();
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        board_.setAtomEnabled(i, true);
    }
    board_.setMTippEnabled(true);
    TestAnbieten(false);
    loesungen_.reset();
    // No term of this text is valid, so at least one attempt follows.
    stand_.Raetsel.STerm("x");
    while (!stand_.Raetsel.IstGueltig()) {
        Versuch();
    }
    ziel_ = wertText(stand_.Raetsel);
    board_.setErgebnisCaption(ziel_);
    Austeilen();
    BoardBeschreiben();
}

void Puzzle::Versuch() {
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        stand_.Platz[i] = -1;
        stand_.Belegung[i] = -1;
        AtomHeim(i);
    }
    zufall_.reseed();

    teile_ = {};
    for (const int e : {0, 2, 4, 6}) {
        teile_[e] = numberPiece(zufall_.next(), stand_.MaxBetrag, stand_.Stellen);
    }
    for (const int e : {1, 3, 5}) {
        teile_[e] = operatorPiece(zufall_.next());
    }
    // A bracket opens only before a number or another opening bracket and closes only after
    // a number or another closing bracket; whether the pairs match is for the term to judge.
    for (int n = 0; n < 2; ++n) {
        int p = openingPosition(zufall_.next());
        while (teile_[p] != "(" && !isNumeric(teile_[p])) {
            p = openingPosition(zufall_.next());
        }
        einfuegen(teile_, p, "(");
    }
    for (int n = 0; n < 2; ++n) {
        int p = closingPosition(zufall_.next());
        while (teile_[p - 1] != ")" && !isNumeric(teile_[p - 1])) {
            p = closingPosition(zufall_.next());
        }
        einfuegen(teile_, p, ")");
    }

    std::string text;
    for (const std::string& teil : teile_) {
        text += teil;
    }
    stand_.Raetsel.STerm(text);
}

void Puzzle::Austeilen() {
    // Entry k + 1 for piece k; entry 0 stands for "none yet" and starts every search.
    std::array<bool, 12> benutzt{};
    benutzt[0] = true;
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        int k = -1;
        while (benutzt[k + 1]) {
            k = dealIndex(zufall_.next());
        }
        benutzt[k + 1] = true;
        board_.setAtomCaption(i, teile_[k]);
    }
}

} // namespace quirlex
