// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/CodeInvariants.h"
#include "tests/SeedReplay.h"

namespace quirlex {
namespace {

// The code fuzzer's seeds, replayed through its check on every test run.
TEST(CodeSeeds, EverySeedIsRefusedOrReadsBackToItself) {
    replaySeeds(QUIRLEX_CODE_SEEDS, 10, codeInvariantViolations);
}

} // namespace
} // namespace quirlex
