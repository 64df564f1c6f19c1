// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ScriptedRandomSource.h"
#include "game/BoardModel.h"
#include "game/Puzzle.h"

#include <array>
#include <string>

namespace quirlex {

// Puzzles of the real generator from a repeatable stream of draws, with the start-up
// MaxBetrag and the given number of decimal places.
class Raetselfolge {
public:
    Raetselfolge(int stellen, unsigned seed) : stellen_(stellen), zufall_(seed) {
        board_.bind(puzzle_);
        puzzle_.Start();
    }
    Raetselfolge(const Raetselfolge&) = delete;
    Raetselfolge& operator=(const Raetselfolge&) = delete;

    // Starts the next puzzle; its pieces as the tiles show them.
    std::array<std::string, 11> naechstes() {
        stellen_ == 1 ? puzzle_.M1() : puzzle_.M0();
        std::array<std::string, 11> teile;
        for (int i = 0; i < 11; ++i) {
            teile[i] = board_.atomCaption(i);
        }
        return teile;
    }

    const Term& raetsel() const { return puzzle_.stand().Raetsel; }

private:
    int stellen_;
    ScriptedRandomSource zufall_;
    BoardModel board_;
    Puzzle puzzle_{board_, zufall_, Autor{}};
};

} // namespace quirlex
