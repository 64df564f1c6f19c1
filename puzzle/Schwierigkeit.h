// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver/Loeser.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quirlex {

// The class of puzzle that the next game is made of. "Beliebig" takes the first valid term
// as it comes; the others repeat the attempt until the puzzle's class fits.
enum class Schwierigkeit : std::uint8_t { Beliebig, Leicht, Mittel, Schwer };

// The menu's caption, also the name kept in the settings file.
std::string_view schwierigkeitName(Schwierigkeit schwierigkeit) noexcept;
// The class of a name as schwierigkeitName writes it; nothing for any other text.
std::optional<Schwierigkeit> schwierigkeitAus(std::string_view name) noexcept;

// The class of a puzzle whose rows with `stellen` decimal places count as `zahl`: by the
// share of valid rows that win, against limits chosen for each number of places so that
// each class holds about a third of the puzzles that "Beliebig" makes. A high share is easy.
// Never Beliebig.
Schwierigkeit klasseVon(const Reihenzahl& zahl, int stellen) noexcept;

// The classes to try when none of `schwierigkeit` (not Beliebig) turns up, nearest first:
// the neighbour, then the one beyond it; Mittel falls back on Leicht before Schwer, because
// a setting too small for Mittel (MaxBetrag 0) has only easy puzzles.
std::array<Schwierigkeit, 2> naechsteKlassen(Schwierigkeit schwierigkeit) noexcept;

// The shares of winning rows, in millionths, of a class other than Beliebig: from `unten`
// and below `oben`, where there is an upper limit.
struct Anteilsbereich {
    std::int64_t unten = 0;
    std::optional<std::int64_t> oben;
};
Anteilsbereich bereichVon(Schwierigkeit schwierigkeit, int stellen) noexcept;

} // namespace quirlex
