// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "term/Dezimal.h"

#include "term/Bruch.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace quirlex {
namespace {

// Checks a decimal made of 64-bit digits and a number of places, so that 25 at 1 place is 2,5, and
// holds its results against those of the wider fraction type. Creating a value and each of +, -
// and * give an optional, empty where the result does not fit. The helpers dezimal and bruch build
// the same number in both types, so that one calculation can run through both and be compared.
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

// For inputs that must be in range: a refusal is recorded as a failure and the test goes on with a
// default value. Cases that expect a refusal call Dezimal::aus directly.
Dezimal dezimal(std::int64_t ziffern, int stellen) {
    const std::optional<Dezimal> d = Dezimal::aus(ziffern, stellen);
    EXPECT_TRUE(d) << ziffern << " at " << stellen << " places";
    return d.value_or(Dezimal{});
}

// The same value as a fraction.
Bruch bruch(const Dezimal& d) {
    // Reaches 10^18 for the values with 18 places, well within Ganz. For -25 at 1 place it is 10,
    // and Bruch::aus reduces -25/10 to -5/2.
    Bruch::Ganz nenner = 1;
    for (int i = 0; i < d.stellen(); ++i) {
        nenner *= 10;
    }
    return Bruch::aus(d.ziffern(), nenner).value();
}

TEST(Dezimal, ComputesExactly) {
    EXPECT_EQ(dezimal(1, 1) + dezimal(2, 1), dezimal(3, 1));
    EXPECT_EQ(dezimal(25, 1) * dezimal(4, 1), dezimal(1, 0)) << "1,00 is 1";
    EXPECT_EQ(dezimal(-17, 1) * dezimal(67, 1), dezimal(-1139, 2));
    EXPECT_EQ(dezimal(29, 1) - dezimal(16, 1), dezimal(13, 1));
    // 5 becomes 500 at two places before 25 is taken away, which leaves 475.
    EXPECT_EQ(dezimal(5, 0) + dezimal(-25, 2), dezimal(475, 2)) << "aligned to two places";
    EXPECT_EQ(dezimal(0, 0) - dezimal(7, 3), dezimal(-7, 3));
}

TEST(Dezimal, ComparesValuesWhateverThePlaces) {
    EXPECT_EQ(dezimal(250, 2), dezimal(25, 1));
    EXPECT_EQ(dezimal(0, 5), dezimal(0, 0));
    EXPECT_NE(dezimal(101, 2), dezimal(1, 0));
    EXPECT_NE(dezimal(-25, 1), dezimal(25, 1));
    // Aligning to 18 places needs more than 64 bits.
    EXPECT_EQ(dezimal(Max, 0), dezimal(Max, 0));
    // Brought to 18 places, the left side would be Max·10^18; a comparison that wrapped around in
    // 64 bits could not be relied on to tell the two apart.
    EXPECT_NE(dezimal(Max, 0), dezimal(Max, 18));
    EXPECT_NE(dezimal(1, 18), dezimal(0, 0));
}

TEST(Dezimal, ReportsResultsBeyondItsRange) {
    EXPECT_FALSE(Dezimal::aus(std::numeric_limits<std::int64_t>::min(), 0))
        << "the most negative value has no negation";
    EXPECT_FALSE(Dezimal::aus(1, Dezimal::MaxStellen + 1));
    EXPECT_FALSE(Dezimal::aus(1, -1));
    EXPECT_FALSE(dezimal(Max, 0) + dezimal(1, 0));
    // The result would be the smallest 64-bit integer, which the integer type can hold but the
    // symmetric range from -Max to Max excludes.
    EXPECT_FALSE(dezimal(-Max, 0) - dezimal(1, 0));
    EXPECT_FALSE(dezimal(Max, 0) + dezimal(1, 1)) << "Max at one place does not fit";
    // Max / 2 + 1 is 2^62, so the product is 2^63, just one above Max.
    EXPECT_FALSE(dezimal(Max / 2 + 1, 0) * dezimal(2, 0));
    // Places add up in a product: 10 + 9 is one more than the 18 allowed, while 10 + 8 in the next
    // line just fits.
    EXPECT_FALSE(dezimal(1, 10) * dezimal(1, 9)) << "19 places";
    EXPECT_EQ(dezimal(1, 10) * dezimal(1, 8), dezimal(1, 18));
    EXPECT_EQ(dezimal(Max, 0) - dezimal(Max, 0), dezimal(0, 0));
}

// The solver relies on this: where Dezimal has a result, Bruch has the same one, so the two
// never judge a row differently. Every pair of a few values, the range's edges included.
TEST(Dezimal, AgreesWithBruchWhereverItHasAResult) {
    // 3037000499 squared stays below 2^63 and 3037000500 squared passes it, so these two lie on
    // either side of the limit for products.
    const Dezimal werte[] = {
        dezimal(0, 0),        dezimal(7, 0),          dezimal(-25, 1),         dezimal(1, 18),
        dezimal(-3, 2),       dezimal(Max, 0),        dezimal(-Max, 0),        dezimal(Max, 18),
        dezimal(Max / 10, 1), dezimal(3037000499, 0), dezimal(-3037000500, 9),
    };
    int ergebnisse = 0;
    for (const Dezimal& a : werte) {
        for (const Dezimal& b : werte) {
            const struct {
                char op;
                std::optional<Dezimal> dezimal;
                std::optional<Bruch> bruch;
            } schritte[] = {
                {'+', a + b, bruch(a) + bruch(b)},
                {'-', a - b, bruch(a) - bruch(b)},
                {'*', a * b, bruch(a) * bruch(b)},
            };
            for (const auto& s : schritte) {
                SCOPED_TRACE(testing::Message() << a.ziffern() << "e-" << a.stellen() << ' ' << s.op
                                                << ' ' << b.ziffern() << "e-" << b.stellen());
                // The agreement is needed in one direction only: Max + 7 has no Dezimal result but
                // does have a Bruch one, and such a step is not compared.
                if (s.dezimal) {
                    ++ergebnisse;
                    ASSERT_TRUE(s.bruch);
                    EXPECT_EQ(bruch(*s.dezimal), *s.bruch);
                }
                Dezimal links = a;
                // Choosing the operation by its character must succeed exactly where the operator
                // has a result; only the success is compared here, not the value.
                EXPECT_EQ(DezimalArithmetik::anwenden(s.op, links, b), s.dezimal.has_value());
            }
        }
    }
    // Without this count, a Dezimal that refused everything would pass the loop. The 11 values
    // give 121 pairs and 363 steps.
    EXPECT_GT(ergebnisse, 100) << "most pairs stay within the range";
}

TEST(Dezimal, HasNoQuotientAndNoPower) {
    for (const char op : {'/', '^'}) {
        // 4/2 and 4^2 are whole numbers that would fit easily, so the refusal must come from the
        // operator and not from the result.
        Dezimal links = dezimal(4, 0);
        EXPECT_FALSE(DezimalArithmetik::anwenden(op, links, dezimal(2, 0))) << op;
    }
}

TEST(Dezimal, TakesTheValueOfAFractionWhereItIsADecimal) {
    // A denominator of 2^k needs k places, because 1/2^k is 5^k/10^k: 1/262144 becomes 5^18 =
    // 3814697265625 at 18 places, the last power that fits.
    struct Fall {
        Bruch::Ganz zaehler;
        Bruch::Ganz nenner;
        std::int64_t ziffern;
        int stellen;
    } const faelle[] = {
        {1, 2, 5, 1},     {-5, 4, -125, 2}, {7, 1, 7, 0}, {1, 262144, 3814697265625, 18}, // 2^-18
        {Max, 1, Max, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<long long>(f.zaehler) << '/'
                                        << static_cast<long long>(f.nenner));
        const std::optional<Dezimal> d = Dezimal::aus(Bruch::aus(f.zaehler, f.nenner).value());
        ASSERT_TRUE(d);
        // Digits and places are compared one by one because == ignores trailing zeros: 50 at 2
        // places would also equal 1/2, but 5 at 1 place is expected.
        EXPECT_EQ(d->ziffern(), f.ziffern);
        EXPECT_EQ(d->stellen(), f.stellen);
    }
    // A third, 2^-19 (19 places), and a numerator beyond 64 bits.
    for (const auto& [zaehler, nenner] : {std::pair<Bruch::Ganz, Bruch::Ganz>{1, 3},
                                          {1, 524288},
                                          {static_cast<Bruch::Ganz>(Max) + 1, 1}}) {
        EXPECT_FALSE(Dezimal::aus(Bruch::aus(zaehler, nenner).value()));
    }
}

} // namespace
} // namespace quirlex
