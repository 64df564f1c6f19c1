// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace quirlex {

// A second, deliberately literal evaluator of a token list: the text-based working list that
// is rewritten in place, innermost bracket pair first, every result stored as number text.
// It is quadratic in the number of bracket pairs and exists only to check Term against.
struct WorkingListResult {
    bool valid = false;
    double value = 0.0;
};

// tokens: Term::atome() of a text; minusKlammer: whether that text begins with "-(".
// Valid means the three checks (vocabulary, bracket order, neighbours) hold, no operator
// stands first (but the "-" of "-(") or last, and every value met on the way is finite,
// with no division by zero.
WorkingListResult evaluateByWorkingList(const std::vector<std::string>& tokens, bool minusKlammer);

} // namespace quirlex
