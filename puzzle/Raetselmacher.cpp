// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Raetselmacher.h"

#include "puzzle/Draws.h"
#include "runtime/NumberText.h"
#include "runtime/RandomSource.h"
#include "solver/BekannteGestalten.h"
#include "solver/Gewinnanteil.h"
#include "term/Term.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace quirlex {
namespace {

using Teile = std::array<std::string, 11>;

// Puts `teil` at position p and moves the entries behind it up by one; the last entry,
// empty while brackets are inserted, drops out and takes the new piece.
void einfuegen(Teile& teile, int p, char teil) {
    std::rotate(teile.begin() + p, teile.end() - 1, teile.end());
    teile[p] = std::string(1, teil);
}

// One attempt: the four numbers, the three operators, then the brackets.
Teile versuch(RandomSource& zufall, const Vorgaben& vorgaben) {
    zufall.reseed();
    Teile teile{};
    for (const int e : {0, 2, 4, 6}) {
        teile[e] = numberPiece(zufall.next(), vorgaben.MaxBetrag, vorgaben.Stellen);
    }
    for (const int e : {1, 3, 5}) {
        teile[e] = operatorPiece(zufall.next());
    }
    // A bracket opens only before a number or another opening bracket and closes only after
    // a number or another closing bracket; whether the pairs match is for the term to judge.
    for (int n = 0; n < 2; ++n) {
        int p = openingPosition(zufall.next());
        while (teile[p] != "(" && !isNumeric(teile[p])) {
            p = openingPosition(zufall.next());
        }
        einfuegen(teile, p, '(');
    }
    for (int n = 0; n < 2; ++n) {
        int p = closingPosition(zufall.next());
        while (teile[p - 1] != ")" && !isNumeric(teile[p - 1])) {
            p = closingPosition(zufall.next());
        }
        einfuegen(teile, p, ')');
    }
    return teile;
}

bool passt(const Teile& teile, const Term& term, Schwierigkeit klasse, std::int16_t stellen,
           Gewinnanteil& gewinnanteil) {
    if (klasse == Schwierigkeit::Beliebig) {
        return true;
    }
    const Anteilsbereich bereich = bereichVon(klasse, stellen);
    return gewinnanteil.imBereich(teile, term, bereich.unten, bereich.oben);
}

// Every piece goes to exactly one tile, and every order of the pieces is equally likely.
std::array<std::string, 11> austeilen(RandomSource& zufall, const Teile& teile) {
    // Entry k + 1 for piece k; entry 0 stands for "none yet" and starts every search.
    std::array<bool, 12> benutzt{};
    benutzt[0] = true;
    std::array<std::string, 11> beschriftung;
    for (std::string& b : beschriftung) {
        int k = -1;
        while (benutzt[k + 1]) {
            k = dealIndex(zufall.next());
        }
        benutzt[k + 1] = true;
        b = teile[k];
    }
    return beschriftung;
}

} // namespace

Raetselinhalt RaetselMachen(RandomSource& zufall, const Vorgaben& vorgaben) {
    Gewinnanteil gewinnanteil(bekannteGestalten());
    Term term;
    return RaetselMachen(zufall, vorgaben, gewinnanteil, term).inhalt;
}

GemachtesRaetsel RaetselMachen(RandomSource& zufall, const Vorgaben& vorgaben,
                               Gewinnanteil& gewinnanteil, Term& term) {
    GemachtesRaetsel gemacht;
    Raetselinhalt& inhalt = gemacht.inhalt;
    inhalt.Stellen = vorgaben.Stellen;
    // Up to `urteile` valid terms, until one is of `klasse`.
    const auto suchen = [&](Schwierigkeit klasse, int urteile) {
        for (int n = 0; n < urteile; ++n) {
            do {
                inhalt.teile = versuch(zufall, vorgaben);
                term.STerm(inhalt.term());
            } while (!term.IstGueltig());
            if (passt(inhalt.teile, term, klasse, vorgaben.Stellen, gewinnanteil)) {
                gemacht.klasse = klasse;
                return true;
            }
        }
        return false;
    };
    bool gefunden = false;
    if (vorgaben.schwierigkeit != Schwierigkeit::Beliebig) {
        const auto [naechste, uebernaechste] = naechsteKlassen(vorgaben.schwierigkeit);
        for (const Schwierigkeit klasse : {vorgaben.schwierigkeit, naechste, uebernaechste}) {
            gefunden = gefunden || suchen(klasse, UrteileProKlasse);
        }
    }
    if (!gefunden) {
        suchen(Schwierigkeit::Beliebig, 1); // the first valid term, which always comes
    }
    inhalt.beschriftung = austeilen(zufall, inhalt.teile);
    return gemacht;
}

} // namespace quirlex
