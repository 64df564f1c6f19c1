// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Uhr.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace quirlex {

enum class Ausgang : std::uint8_t { Geloest, Gezeigt };

// One ended game, as the journal keeps it.
struct Spielbericht {
    Ortszeit ende;                                    // when the game ended
    std::string code;                                 // the puzzle's code
    std::optional<std::chrono::year_month_day> tag{}; // the daily puzzle's date, if it was one
    Ausgang ausgang = Ausgang::Geloest;
    int tests = 0;             // 1 to 3; the winning test included, 3 when the solution was shown
    int tipps = 0;             // hints taken
    std::int64_t sekunden = 0; // from the deal to the end
    friend bool operator==(const Spielbericht&, const Spielbericht&) = default;
};

} // namespace quirlex
