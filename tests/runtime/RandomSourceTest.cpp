// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/RandomSource.h"

#include <array>
#include <gtest/gtest.h>
#include <set>

namespace quirlex {
namespace {

using Draws = std::array<float, 4>;

Draws draw(RandomSource& source) {
    Draws d{};
    for (float& u : d) {
        u = source.next();
    }
    return d;
}

TEST(ClockRandomSource, DrawsLieInTheHalfOpenUnitIntervalAndSpreadEvenly) {
    ClockRandomSource source;
    constexpr int kDraws = 100000;
    std::array<int, 10> tenths{};
    for (int i = 0; i < kDraws; ++i) {
        const float u = source.next();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        ++tenths[static_cast<std::size_t>(u * 10)];
    }
    // 10,000 expected per tenth, with a standard deviation of 95.
    for (const int count : tenths) {
        EXPECT_GT(count, 9000);
        EXPECT_LT(count, 11000);
    }
}

// The generation reseeds before every attempt, many times within one clock tick; each
// reseed must still start a sequence not seen before.
TEST(ClockRandomSource, ReseedsInARowNeverRepeatASequence) {
    ClockRandomSource source;
    std::set<Draws> seen;
    for (int i = 0; i < 10000; ++i) {
        source.reseed();
        EXPECT_TRUE(seen.insert(draw(source)).second) << "reseed " << i;
    }
}

TEST(ClockRandomSource, TwoSourcesMadeTogetherDiffer) {
    ClockRandomSource a;
    ClockRandomSource b;
    EXPECT_NE(draw(a), draw(b));
    a.reseed();
    b.reseed();
    EXPECT_NE(draw(a), draw(b));
}

} // namespace
} // namespace quirlex
