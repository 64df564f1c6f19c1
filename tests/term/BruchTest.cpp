// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "term/Bruch.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quirlex {
namespace {

// Checks exact fractions: reading them from number tokens with a decimal comma, computing with
// them, refusing what does not fit, and rounding to a double. Reading, building and the four
// operators give an optional, which zahl and bruch unwrap so that the tests can state plain
// values. A failed read in zahl is recorded and the test goes on with a default fraction, while
// bruch throws on an empty result.
Bruch zahl(const char* text) {
    const std::optional<Bruch> b = Bruch::lesen(text);
    EXPECT_TRUE(b) << text;
    return b.value_or(Bruch{});
}

Bruch bruch(Bruch::Ganz z, Bruch::Ganz n) {
    return Bruch::aus(z, n).value();
}

// Every bit but the top one of 128, so 2^127 - 1: the 39-digit number read below, whose successor
// must be refused.
constexpr Bruch::Ganz Max = ~static_cast<Bruch::Ganz>(0) ^ (static_cast<Bruch::Ganz>(1) << 127);

// The last two cases were found by fuzzing: trailing zeros of a fraction beyond the range
// of the denominator.
TEST(Bruch, ReadsNumberTokensReduced) {
    struct Fall {
        const char* text;
        Bruch::Ganz zaehler;
        Bruch::Ganz nenner;
    } const faelle[] = {
        {"7", 7, 1},
        {"-2,5", -5, 2},
        {"0,10", 1, 10},
        {"05", 5, 1},
        {"-0", 0, 1},
        {"2,53", 253, 100},
        {"-0,001", -1, 1000},
        {"170141183460469231731687303715884105727", Max, 1},
        {"0,000000000000000000000000000000000000000000000000000", 0, 1},
        {"-2,500000000000000000000000000000000000000000000000000", -5, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const std::optional<Bruch> b = Bruch::lesen(f.text);
        ASSERT_TRUE(b);
        // Compares the parts, not just the value, so that the reduction is checked too: -2,5 is
        // -25/10 and must arrive as -5/2.
        EXPECT_EQ(b->zaehler(), f.zaehler);
        EXPECT_EQ(b->nenner(), f.nenner);
    }
    // The last text ends in a 1 after more than 38 places, so nothing cancels, and 10^39 is
    // already above 2^127.
    for (const char* kein : {"", "-", ",5", "5,", "1,2,3", "--1", "(-3)", "x", "1.5", "2+3",
                             "170141183460469231731687303715884105728",
                             "0,000000000000000000000000000000000000000001"}) {
        EXPECT_FALSE(Bruch::lesen(kein)) << kein;
    }
}

TEST(Bruch, ComputesExactly) {
    EXPECT_EQ(zahl("0,1") + zahl("0,2"), zahl("0,3"));
    // An operator's result must be unwrapped with * before it can be the operand of the next one.
    EXPECT_EQ(*(zahl("2,9") - zahl("1,6")) - zahl("1,2"), zahl("0,1"));
    EXPECT_EQ(zahl("-1,7") * zahl("6,7"), zahl("-11,39"));
    EXPECT_EQ(zahl("2,5") * zahl("0,4"), zahl("1"));
    EXPECT_EQ(zahl("1") / zahl("3"), bruch(1, 3));
    EXPECT_EQ(*(zahl("1") / zahl("3")) * zahl("3"), zahl("1"));
    EXPECT_EQ(zahl("-6") / zahl("-4"), zahl("1,5"));
    EXPECT_EQ(zahl("0") * zahl("-5"), zahl("0"));
    EXPECT_EQ(bruch(4, -6), bruch(-2, 3)) << "the sign goes to the numerator";
}

TEST(Bruch, ReportsOverflowAndDivisionByZero) {
    const Bruch gross = bruch(Max, 1);
    EXPECT_FALSE(zahl("1") / zahl("0"));
    EXPECT_FALSE(Bruch::aus(1, 0));
    EXPECT_FALSE(gross + zahl("1"));
    // Gives -2^127 - 1, one below even the most negative Ganz; -1 in place of -2 would still land
    // on a value the type can hold.
    EXPECT_FALSE(zahl("-2") - gross);
    EXPECT_FALSE(gross * zahl("2"));
    EXPECT_FALSE(bruch(1, Max) * bruch(1, 2)) << "a denominator beyond the range";
    // 2^127 - 1 is prime, so it shares no factor with 3 and the common denominator 3·Max cannot
    // shrink.
    EXPECT_FALSE(bruch(1, 3) + bruch(1, Max));
    EXPECT_EQ(gross - gross, zahl("0"));
    EXPECT_EQ(gross * bruch(1, Max), zahl("1")) << "cancelled before multiplying";
    EXPECT_FALSE(Bruch::aus(-Max - 1, -1)) << "the most negative value has no negation";
}

TEST(Bruch, RoundsToTheNearestDouble) {
    EXPECT_EQ(zahl("0,7").naeherung(), 0.7);
    EXPECT_EQ(zahl("0,61").naeherung(), 0.61);
    EXPECT_EQ(zahl("-11,39").naeherung(), -11.39);
    EXPECT_EQ(bruch(1, 3).naeherung(), 1.0 / 3);
    // Max has 127 significant bits and a double holds 53, so the nearest double is 2^127.
    EXPECT_EQ(bruch(Max, 1).naeherung(), 1.7014118346046923e38);
}

} // namespace
} // namespace quirlex
