// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quirlex {

class Term;

// Writes `input` (any bytes) into `reused`, a Term that may hold any earlier text, and
// returns one line for every invariant the result breaks; an empty list means all hold.
// Among them: a fresh Term given the same input agrees with `reused` in every result, so no
// state leaks from one write into the next; and ExakterWert equals Wert wherever Wert is free
// of rounding (valueIsExactInDoubles). Shared by the fuzzer and the corpus replay test.
std::vector<std::string> termInvariantViolations(std::string_view input, Term& reused);

} // namespace quirlex
