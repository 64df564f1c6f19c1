// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/CodeInvariants.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace quirlex {
namespace {

// The code fuzzer's seeds, replayed through its check on every test run.
TEST(CodeSeeds, EverySeedIsRefusedOrReadsBackToItself) {
    int gelesen = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(QUIRLEX_CODE_SEEDS)) {
        SCOPED_TRACE(eintrag.path().filename().string());
        std::ifstream datei(eintrag.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(datei), {}};
        EXPECT_EQ(codeInvariantViolations(text), std::vector<std::string>{});
        ++gelesen;
    }
    EXPECT_GE(gelesen, 10) << "the seeds are missing";
}

} // namespace
} // namespace quirlex
