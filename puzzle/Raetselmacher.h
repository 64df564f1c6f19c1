// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "puzzle/Raetselinhalt.h"
#include "puzzle/Schwierigkeit.h"

#include <cstdint>

namespace quirlex {

class Gewinnanteil;
class RandomSource;
class Term;

// What shapes a new puzzle.
struct Vorgaben {
    float MaxBetrag = 10;     // 0 to 10
    std::int16_t Stellen = 0; // 0 or 1
    Schwierigkeit schwierigkeit = Schwierigkeit::Beliebig;
    friend bool operator==(const Vorgaben&, const Vorgaben&) = default;
};

// How many valid terms generation judges for one class before it tries the next nearest:
// small numbers leave some classes empty (with MaxBetrag 0 every valid row wins, so every
// puzzle is Leicht), while with MaxBetrag 10 a third of the terms fit and 200 misses in a
// row never happen. Each judgement takes well under a millisecond.
inline constexpr int UrteileProKlasse = 200;

// A puzzle as made, with the class it was made of: the one asked for, or when none of that
// turned up, the nearest that did; Beliebig when no class was asked for or none turned up.
struct GemachtesRaetsel {
    Raetselinhalt inhalt;
    Schwierigkeit klasse = Schwierigkeit::Beliebig;
};

// A new puzzle, drawn from `zufall`: attempts, each after a reseed, until the term is valid
// and, unless Beliebig, of the class asked for; then the deal of its pieces onto the tiles.
// With Beliebig every draw is the one that the game has always made. A class asked for gets
// UrteileProKlasse valid terms; then the nearer classes get as many each, in the order of
// naechsteKlassen, and last the next valid term is taken as it comes, so generation ends for
// every setting. `gewinnanteil` judges the classes and learns from each puzzle it judges, so
// one kept from puzzle to puzzle judges faster; `term` is left holding the puzzle's term.
GemachtesRaetsel RaetselMachen(RandomSource& zufall, const Vorgaben& vorgaben,
                               Gewinnanteil& gewinnanteil, Term& term);
// The puzzle alone, with a Term of its own and a Gewinnanteil that knows the counts of
// build time.
Raetselinhalt RaetselMachen(RandomSource& zufall, const Vorgaben& vorgaben);

} // namespace quirlex
