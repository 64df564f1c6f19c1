// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "term/Term.h"

#include <string>

namespace quirlex {

// Whether two valid terms have the same value: their exact values when both have one,
// otherwise their values as Wert gives them.
bool gleicherWert(const Term& a, const Term& b) noexcept;

// The number text of a valid term's value, the exact one where it exists: "0,7", never the
// rounding noise of Wert.
std::string wertText(const Term& term);

} // namespace quirlex
