// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quirlex {

// Writes `input` (any bytes) into a Term and evaluates its token list once more with the
// literal working list; returns a line for a disagreement on validity or value, or nothing.
// The working list is quadratic: callers keep `input` short (the fuzzer to 512 bytes).
std::vector<std::string> workingListDisagreements(std::string_view input);

} // namespace quirlex
