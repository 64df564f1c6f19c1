// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BoardModel.h"
#include "game/Puzzle.h"

namespace quirlex::bench {

// A game on the in-memory board, started as the program starts it, with its chance from a
// `Zufall`.
template <class Zufall> struct BenchSpiel {
    BenchSpiel() {
        board.bind(puzzle);
        puzzle.Start();
    }
    BenchSpiel(const BenchSpiel&) = delete;
    BenchSpiel& operator=(const BenchSpiel&) = delete;

    BoardModel board;
    Zufall zufall;
    Puzzle puzzle{board, zufall, Autor{}};
};

} // namespace quirlex::bench
