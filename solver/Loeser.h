// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "term/Term.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quirlex {

// A row of the eleven slots, by caption.
using Reihe = std::array<std::string, 11>;

// Every distinct row of `teile` that the test accepts for `raetsel`, sorted ascending
// (std::array's operator<), each once. The row is read as the test reads it: the captions
// joined without separators, so that "2" and "3" side by side are 23, a row that begins with
// "-(" makes every "-" an operator, and a "-" after an operator or "(" or at the start is
// the sign of a number. Equal captions are interchangeable. Precondition: `raetsel` is valid.
std::vector<Reihe> Loesungen(const std::array<std::string, 11>& teile, const Term& raetsel);

// Every distinct row of `teile` that is a valid term, in the same order, one call each.
void GueltigeReihen(const std::array<std::string, 11>& teile,
                    const std::function<void(const Reihe&)>& besuch);

// How many distinct rows of a puzzle's pieces are valid terms, and how many of those win.
// The share of winning rows is the chance that a random valid row is right: it measures how
// hard a puzzle is without counting the trivial reorderings that the number of solutions
// grows with.
struct Reihenzahl {
    std::int64_t gueltig = 0;
    std::int64_t richtig = 0;
    friend bool operator==(const Reihenzahl&, const Reihenzahl&) = default;
};

// The counts of Loesungen and GueltigeReihen in one walk, without listing the rows.
// Precondition: `raetsel` is valid.
Reihenzahl ReihenZaehlen(const std::array<std::string, 11>& teile, const Term& raetsel);

} // namespace quirlex
