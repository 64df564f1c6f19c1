// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/TermInvariants.h"
#include "fuzz/WorkingListComparison.h"
#include "term/Term.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace quirlex {
namespace {

// The fast fuzzer's -max_len: a longer seed would reach it only cut short.
constexpr std::size_t kFuzzMaxLen = 4096;
// The longest term text the caller may write, after balancing.
constexpr std::size_t kLongestText = 32767;

std::vector<std::pair<std::string, std::string>> filesIn(const char* folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files.emplace_back(entry.path().filename().string(),
                               std::string{std::istreambuf_iterator<char>(in), {}});
        }
    }
    return files;
}

// Every seed and every input that fuzzing ever broke the engine with, through the checks
// of both fuzzers.
TEST(FuzzCorpus, EveryFileKeepsTheInvariantsAndAgreesWithTheWorkingList) {
    const auto files = filesIn(QUIRLEX_FUZZ_CORPUS);
    ASSERT_FALSE(files.empty()) << "no corpus in " << QUIRLEX_FUZZ_CORPUS;
    Term reused;
    int valid = 0;
    for (const auto& [name, input] : files) {
        SCOPED_TRACE(name);
        EXPECT_LT(input.size(), kFuzzMaxLen) << "belongs among the long seeds";
        for (const std::string& violation : termInvariantViolations(input, reused)) {
            ADD_FAILURE() << violation;
        }
        for (const std::string& disagreement : workingListDisagreements(input)) {
            ADD_FAILURE() << disagreement;
        }
        valid += reused.IstGueltig();
    }
    EXPECT_GT(valid, 0) << "the corpus holds no valid term";
    EXPECT_LT(valid, static_cast<int>(files.size())) << "the corpus holds no invalid term";
}

// Texts at the longest length and the deepest nesting, too long for the fuzzers' -max_len
// and for the quadratic working list.
TEST(FuzzCorpus, LongSeedsKeepTheInvariants) {
    const auto files = filesIn(QUIRLEX_FUZZ_LONG_SEEDS);
    ASSERT_FALSE(files.empty()) << "no seeds in " << QUIRLEX_FUZZ_LONG_SEEDS;
    Term reused;
    for (const auto& [name, input] : files) {
        SCOPED_TRACE(name);
        for (const std::string& violation : termInvariantViolations(input, reused)) {
            ADD_FAILURE() << violation;
        }
        EXPECT_GE(reused.STerm().size(), kFuzzMaxLen) << "belongs in the corpus";
        EXPECT_LE(reused.STerm().size(), kLongestText);
    }
}

} // namespace
} // namespace quirlex
