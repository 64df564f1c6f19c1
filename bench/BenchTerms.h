// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace quirlex::bench {

// A term text with the judgement and value it must get, worked out by the literal working
// list before any timing.
struct BenchTerm {
    std::string text;
    bool valid;
    double value;
};

// Eleven-piece puzzle terms as the game makes them (four numbers up to 10 in magnitude,
// three of "+", "-", "*", two bracket pairs), half of them with one decimal place, together
// with the valid rows a player can lay from their tiles (often with joined numbers).
std::vector<BenchTerm> validPuzzleTerms();

// Rows a player lays from the tiles of a puzzle in any order: mostly invalid, some with
// joined numbers.
std::vector<BenchTerm> playerRows();

// A text of exactly `length` characters: brackets nested length / 4 deep.
BenchTerm nestedText(int length);

// A text of exactly `length` characters: a sum of about length / 2 numbers.
BenchTerm sumText(int length);

// The same text for muparser: decimal point instead of comma.
std::string withDecimalPoint(std::string text);

} // namespace quirlex::bench
