// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/CodeInvariants.h"
#include "fuzz/JournalInvariants.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace quirlex {
namespace {

// A fuzzer's seeds, replayed through its check on every test run; at least `mindestens`.
void replay(const char* ordner, int mindestens,
            const std::function<std::vector<std::string>(std::string_view)>& pruefung) {
    int gelesen = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        SCOPED_TRACE(eintrag.path().filename().string());
        // Binary mode and the raw stream iterator hand the check the file's exact bytes, line ends
        // and blanks included.
        std::ifstream datei(eintrag.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(datei), {}};
        // An empty list means that no rule was broken; a failure here does not end the loop, so
        // the remaining seeds are still checked.
        EXPECT_EQ(pruefung(text), std::vector<std::string>{});
        ++gelesen;
    }
    // Without this floor an empty folder would pass, since the loop would then check nothing.
    EXPECT_GE(gelesen, mindestens) << "the seeds are missing";
}

TEST(FuzzSeeds, EveryCodeSeedIsRefusedOrReadsBackToItself) {
    replay(QUIRLEX_CODE_SEEDS, 10, codeInvariantViolations);
}

TEST(FuzzSeeds, EveryJournalSeedReadsAsItsLinesSay) {
    replay(QUIRLEX_JOURNAL_SEEDS, 10, journalInvariantViolations);
}

} // namespace
} // namespace quirlex
