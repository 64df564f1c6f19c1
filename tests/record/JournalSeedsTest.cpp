// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/JournalInvariants.h"
#include "tests/SeedReplay.h"

namespace quirlex {
namespace {

// The journal fuzzer's seeds, replayed through its check on every test run.
TEST(JournalSeeds, EverySeedReadsAsItsLinesSay) {
    replaySeeds(QUIRLEX_JOURNAL_SEEDS, 10, journalInvariantViolations);
}

} // namespace
} // namespace quirlex
