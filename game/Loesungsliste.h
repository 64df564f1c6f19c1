// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver/Loeser.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quirlex {

// A row spaced like the tiles: "( 2 + 3 ) * ( 4 - 1 )".
std::string reiheText(const Reihe& reihe);

// One row of the list of solutions, its marks written out so that a screen reader reads them.
struct Loesungszeile {
    std::string text;
    // The same for a screen reader, in the words the board says its tiles in: "Klammer auf 2
    // plus 3 Klammer zu mal …, deine Lösung".
    std::string vorgelesen;
    bool raetsel = false; // the puzzle's own term
    bool spieler = false; // the row the player won with
    friend bool operator==(const Loesungszeile&, const Loesungszeile&) = default;
};

// The rows of `loesungen` in their order, `raetsel` and `gewonnen` (if any) marked.
std::vector<Loesungszeile> loesungszeilen(const std::vector<Reihe>& loesungen, const Reihe& raetsel,
                                          const std::optional<Reihe>& gewonnen);

// "336 Lösungen", "1 Lösung".
std::string loesungenTitel(std::size_t anzahl);

} // namespace quirlex
