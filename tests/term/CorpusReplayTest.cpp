#include "fuzz/TermInvariants.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace quirlex {
namespace {

// Every seed and every input that fuzzing ever broke the engine with, through the same
// invariant checks as the fuzzer.
TEST(FuzzCorpus, EveryFileKeepsTheInvariants) {
    int files = 0;
    int valid = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUIRLEX_FUZZ_CORPUS)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(in), {}};
        SCOPED_TRACE(entry.path().filename().string());
        for (const std::string& violation : termInvariantViolations(input)) {
            ADD_FAILURE() << violation;
        }
        valid += termIsValid(input);
    }
    ASSERT_GT(files, 0) << "no corpus in " << QUIRLEX_FUZZ_CORPUS;
    EXPECT_GT(valid, 0) << "the corpus holds no valid term";
    EXPECT_LT(valid, files) << "the corpus holds no invalid term";
}

} // namespace
} // namespace quirlex
