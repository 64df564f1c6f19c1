// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quirlex {

// What must hold for any text read as a puzzle code: it is refused with a message, or it
// gives a puzzle that generation can make (pieces of a valid term with an exact value, the
// tiles dealt one piece each) whose own code reads back to that puzzle, and which is the
// text itself, once the reading's leniency is taken off. Empty when all holds.
std::vector<std::string> codeInvariantViolations(std::string_view text);

} // namespace quirlex
