// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace quirlex {

// A fuzzer's seeds in `ordner`, each replayed through its check, which must find nothing
// broken; at least `mindestens`, so that a folder gone missing fails.
inline void replaySeeds(const char* ordner, int mindestens,
                        const std::function<std::vector<std::string>(std::string_view)>& check) {
    int gelesen = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        SCOPED_TRACE(eintrag.path().filename().string());
        std::ifstream datei(eintrag.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(datei), {}};
        EXPECT_EQ(check(text), std::vector<std::string>{});
        ++gelesen;
    }
    EXPECT_GE(gelesen, mindestens) << "the seeds are missing";
}

} // namespace quirlex
