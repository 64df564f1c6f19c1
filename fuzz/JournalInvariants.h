// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quirlex {

// What must hold for any text read as a journal: every line is read as a game, skipped, or
// found to be a copy of an earlier one, and the counts say which; a line read as a game is
// exactly the line the writer writes for that game (a "\r" before its newline aside); the
// games read, written again, read back to the same games with nothing skipped. Empty when
// all holds.
std::vector<std::string> journalInvariantViolations(std::string_view text);

} // namespace quirlex
