// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace quirlex {

// Whether the double evaluation of a token list is free of rounding: True only when every
// token is a bracket, "+", "-", "*" or an integer-valued number token, and the product of
// max(2, |n|) over the number tokens n is below 10^15. It says nothing about a list for
// which it is False.
bool valueIsExactInDoubles(const std::vector<std::string>& tokens);

} // namespace quirlex
