// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quirlex {

// Everything that fixes one puzzle, so that it can be played again exactly: the same tiles
// in the same places, the same target and the same solution.
struct Raetselinhalt {
    // The pieces in the order they were made: entry s is the piece for slot s, and joined
    // they are the puzzle's term.
    std::array<std::string, 11> teile;
    // By tile: the piece it was dealt.
    std::array<std::string, 11> beschriftung;
    // The decimal places the numbers were made with, 0 or 1.
    std::int16_t Stellen = 0;

    // The puzzle's term: the pieces joined.
    std::string term() const {
        std::string text;
        for (const std::string& teil : teile) {
            text += teil;
        }
        return text;
    }

    friend bool operator==(const Raetselinhalt&, const Raetselinhalt&) = default;
};

} // namespace quirlex
