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
};

// A new puzzle, drawn from `zufall`: attempts, each after a reseed, until the term is valid
// and, unless Beliebig, of the class asked for; then the deal of its pieces onto the tiles.
// With Beliebig every draw is the one that the game has always made. `gewinnanteil` judges
// the classes and learns from each puzzle it judges, so one kept from puzzle to puzzle
// judges faster; `term` is left holding the puzzle's term.
Raetselinhalt RaetselMachen(RandomSource& zufall, const Vorgaben& vorgaben,
                            Gewinnanteil& gewinnanteil, Term& term);
// The same with a Gewinnanteil and a Term of its own.
Raetselinhalt RaetselMachen(RandomSource& zufall, const Vorgaben& vorgaben);

} // namespace quirlex
