// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "term/Term.h"

#include <string>
#include <string_view>

namespace quirlex {

// Failed tests a game allows; the last of them shows the solution.
inline constexpr int VersucheProSpiel = 3;

// The box after a failed test: `satz`, the game's own sentence for the outcome, and below it
// what the row `versuch` is worth or, for a row that is no valid term, the first thing the
// check finds wrong with it; then the tries left. `fehlversuche` counts this one too, so
// after the last one the second line names no tries, the next box shows the solution.
std::string fehlversuchMeldung(std::string_view satz, const Term& versuch, int fehlversuche);

} // namespace quirlex
