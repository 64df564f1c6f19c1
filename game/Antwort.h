// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

namespace quirlex {

// The number that a typed answer names, or nothing for an answer that is not a number.
// Surrounding spaces are dropped and a decimal point counts as a comma, since players
// type either. Beyond the double range the number is an infinity.
std::optional<double> zahlAusAntwort(std::string_view antwort);

// The largest magnitude that the answer names: the number's magnitude, and 10 for one
// above 10, also for one beyond the double range.
std::optional<float> betragAusAntwort(std::string_view antwort);

} // namespace quirlex
