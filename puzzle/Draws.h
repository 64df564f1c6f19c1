// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace quirlex {

// How one random draw u in [0, 1) becomes part of a puzzle. Each step keeps the precision
// the rules give it: a different rounding changes the puzzles that a draw makes.

// 2·u·max − max, exact and then rounded once to single precision: in [−max, max).
float spannedDraw(float u, float max) noexcept;

// A number piece: spannedDraw(u, maxBetrag), rounded to `stellen` (0 or 1) decimal places
// and written as number text, bracketed when negative. Always within ±maxBetrag; a draw
// that rounds to -0 gives "0".
std::string numberPiece(float u, float maxBetrag, int stellen);

// "+", "-" or "*", each for a third of the draws.
std::string operatorPiece(float u);

// Where an opening bracket goes: 0..7.
int openingPosition(float u) noexcept;

// Where a closing bracket goes: 2..10.
int closingPosition(float u) noexcept;

// Which piece a tile is dealt: 0..10.
int dealIndex(float u) noexcept;

} // namespace quirlex
