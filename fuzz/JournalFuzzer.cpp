// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/FuzzEntry.h"
#include "fuzz/JournalInvariants.h"

// Reading the journal of games, a file that anyone may have changed: lines in, games and
// skipped lines out, and each game read writes back to its own line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quirlex::abortOnViolations(quirlex::journalInvariantViolations(quirlex::asText(data, size)));
    return 0;
}
