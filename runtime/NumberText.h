// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quirlex {

// Numbers travel as text with a decimal comma, no thousands separator, a "-" in front of a
// negative value and no trailing zeros. The text is always positional (no exponent), so a
// term reads it back as one number token. None of these functions depend on the C locale.

// At most 15 significant digits, rounded to nearest; zero (also -0) is "0".
std::string numberText(double value);

// The same form with at most 7 significant digits.
std::string singleText(float value);

std::string integerText(std::int64_t value);

// True for an optional "-", one or more digits, and optionally one "," with one or more
// digits; also for such a negative number enclosed in "(" and ")", as in "(-2,5)".
bool isNumeric(std::string_view text) noexcept;

// Precondition: isNumeric(text). Beyond the double range the result is an infinity.
double readNumber(std::string_view text) noexcept;

// readNumber(numberText(value)), without building the text: the value rounded to 15
// significant digits, with -0 as +0.
double throughNumberText(double value) noexcept;

// For characters of a term: true exactly for '0' to '9' (safe for negative chars).
constexpr bool isDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

} // namespace quirlex
