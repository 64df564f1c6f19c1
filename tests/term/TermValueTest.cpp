// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/WorkingList.h"
#include "runtime/NumberText.h"
#include "term/Term.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

namespace quirlex {
namespace {

// Uses EXPECT because GoogleTest's ASSERT macros need a function returning void. An invalid text
// therefore records a failure with its text, and the caller still gets a number to compare.
double wert(std::string_view text) {
    Term term;
    term.STerm(text);
    EXPECT_TRUE(term.IstGueltig()) << text;
    return term.Wert();
}

// Values are compared without tolerance, so a rounded result has to be written with its fifteen
// digits: the square root of 2 from "2^2^-1" is 1.4142135623731, the final zero dropped.
struct ValueCase {
    const char* text;
    double value;
};

// The minus sign binds in two ways. In "-2^2" it is part of the number token "-2", so the square
// is 4; in "-(2)^2" it is an operator applied after the power, which gives -4. Powers group from
// the right, 2^(3^2) = 512, while "8/4/2" groups from the left and gives 1.
TEST(TermValue, PrecedenceGroupingAndBrackets) {
    const ValueCase cases[] = {
        {"2+3*4", 14},    {"(2+3)*4", 20},  {"((1+2)*3)", 9},    {"8-3-2", 3},
        {"8/4/2", 1},     {"2^3^2", 512},   {"-(2+3)*4", -20},   {"(-3)*2", -6},
        {"5", 5},         {"(5)", 5},       {"(2+3)*(4-1)", 15}, {"((-3)*7)-(5+2)", -28},
        {"2^-1", 0.5},    {"4:2", 2},       {"3--2", 5},         {"3+-2", 1},
        {"-(2)-3", -5},   {"-(2)^2", -4},   {"-(1+1)-(2)", -4},  {"(1)-3", -2},
        {"2.5*{4:2}", 5}, {"2+3)*4", 20},   {"-(2+3", -5},       {"{[(1+2]*3}-(4)]", 5},
        {"2*3^2", 18},    {"(2*3)^2", 36},  {"2^3*2", 16},       {"-2^2", 4},
        {"1-2+3", 2},     {"2-3*4+5", -5},  {"12/3/2", 2},       {"2^2^-1", 1.4142135623731},
        {"(12-3)", 9},    {"05+2,50", 7.5}, {"10^20", 1e20},     {"10^-5", 1e-5},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wert(c.text), c.value);
    }
}

// Every result is carried as 15-digit number text into the next step.
TEST(TermValue, IntermediateResultsCarryFifteenDigits) {
    // 1/3 is carried on as 0.333333333333333, so times 3 it gives 0.999999999999999. 2/3 is
    // rounded up to 0.666666666666667, and the product 2.000000000000001 needs sixteen digits, so
    // it falls back to 2.
    const ValueCase cases[] = {
        {"1/3*3", 0.999999999999999},
        {"1/3+1/3+1/3", 0.999999999999999},
        {"2/3*3", 2},
        {"(1/3)*3", 0.999999999999999},
        {"2^0,5*2^0,5", 2.00000000000001},
        {"10^15+0,5", 1e15},
        {"1234567890123456", 1234567890123460},
        {"0,30000000000000004", 0.3},
        {"(0,30000000000000004)", 0.3},
        {"0,30000000000000004*1", 0.3},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wert(c.text), c.value);
    }
}

// Two terms whose values show the same number text are equal.
TEST(TermValue, SameNumberTextSameValue) {
    // In plain doubles 0.1+0.2 differs from 0.3 in the last bits; the two become equal only
    // because results are rounded to fifteen digits.
    EXPECT_EQ(wert("0,1+0,2"), wert("0,3"));
    EXPECT_EQ(wert("0,30000000000000004"), wert("0,3"));
    EXPECT_EQ(wert("1,1*1,1"), wert("1,21"));
}

// Comparing with 0 can't catch the error, since -0.0 == 0.0 is true. Hence the checks on the
// written text and on the sign bit.
TEST(TermValue, NegativeZeroIsZero) {
    for (const char* text : {"0*-1", "-0", "(-0)", "-(0)", "-0*5"}) {
        SCOPED_TRACE(text);
        const double v = wert(text);
        EXPECT_EQ(numberText(v), "0");
        EXPECT_FALSE(std::signbit(v));
    }
}

TEST(TermValue, WertFollowsTheLastText) {
    Term term;
    EXPECT_EQ(term.Wert(), 0);
    term.STerm("3+4");
    EXPECT_EQ(term.Wert(), 7);
    term.STerm("x");
    EXPECT_FALSE(term.IstGueltig());
    EXPECT_EQ(term.Wert(), 0);
    term.STerm("2*4");
    EXPECT_TRUE(term.IstGueltig());
    EXPECT_EQ(term.Wert(), 8);
}

// A number text, whatever its magnitude, is one number token worth the value it reads as.
TEST(TermValue, NumberTextIsOneToken) {
    std::mt19937_64 engine(7);
    for (int i = 0; i < 5000; ++i) {
        // Random bit patterns spread over all exponents, so tiny and huge magnitudes turn up as
        // often as ordinary ones.
        const std::uint64_t bits = engine();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        // From this bound on, rounding to fifteen digits can go up to 1.79769313486232e308, beyond
        // the largest double, and the text would no longer be a valid number.
        if (!std::isfinite(v) || std::fabs(v) >= 1.797693134862315e308) {
            continue;
        }
        const std::string text = numberText(v);
        Term term;
        term.STerm(text);
        // Holds only if the digits are written out in full: in a form like "1e+20" the "e" would
        // begin a new token.
        ASSERT_EQ(term.atome(), std::vector<std::string>{text});
        ASSERT_TRUE(term.IstGueltig()) << text;
        // Compared with the number read back from the text and not with v, because fifteen digits
        // don't identify every double.
        ASSERT_EQ(term.Wert(), readNumber(text)) << text;
    }
}

// Deep nesting and long sums neither overflow the stack nor go wrong, also beyond the
// 32,767 characters that the game keeps to.
TEST(TermValue, LongTexts) {
    constexpr int kDepth = 50000;
    std::string nested;
    for (int i = 0; i < kDepth; ++i) {
        nested += "(1+";
    }
    // Closes all 50,000 brackets. Each level adds 1 to the innermost 1, hence kDepth + 1.
    nested += "1" + std::string(kDepth, ')');
    EXPECT_EQ(wert(nested), kDepth + 1);

    // None of these brackets is closed, so normalising has to append 100,000 closing ones.
    EXPECT_EQ(wert(std::string(100000, '(') + "2"), 2);

    std::string sum = "1";
    for (int i = 1; i < 40000; ++i) {
        sum += "+1";
    }
    EXPECT_EQ(wert(sum), 40000);
}

// Random terms over the whole language, with typos; each is judged and valued by Term and by
// the literal working list, which must agree exactly.
class RandomTermText {
public:
    // A fixed seed makes a failure repeatable within one build. Another standard library may draw
    // different texts, because the results of uniform_int_distribution are not prescribed.
    explicit RandomTermText(std::uint32_t seed) : engine_(seed) {}

    std::string next() {
        // sum() puts a sign only before a number or inside a bracket, so apart from typos this
        // branch alone yields texts that start with "-(".
        std::string text = chance(8) ? "-(" + sum(2) + ")" + tail() : sum(3);
        const int typos = chance(3) ? pick(3) + 1 : 0;
        // Deletions can use up the whole text; pick(0) would then ask for the empty range 0 to -1,
        // which the distribution does not allow.
        for (int i = 0; i < typos && !text.empty(); ++i) {
            const auto at = static_cast<std::size_t>(pick(static_cast<int>(text.size())));
            static const std::string kChars = "()[]{}+-*/:^,.0123456789x";
            switch (pick(3)) {
            case 0:
                text.erase(at, 1);
                break;
            case 1:
                // The 25 is the length of kChars and must change with it.
                text.insert(at, 1, kChars[static_cast<std::size_t>(pick(25))]);
                break;
            default:
                // The last character swaps with the first; a text of one character stays as it is.
                std::swap(text[at], text[(at + 1) % text.size()]);
            }
        }
        return text;
    }

private:
    // Returns 0 to n - 1, so n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool chance(int oneIn) { return pick(oneIn) == 0; }

    std::string number() {
        switch (pick(6)) {
        case 0:
            return std::to_string(pick(13));
        case 1:
            return std::to_string(pick(100)) + (chance(2) ? "," : ".") + std::to_string(pick(100));
        case 2: {
            std::string digits = "0,";
            // Draws 1 to 20 decimals, so some numbers have more than the fifteen digits that
            // survive rounding.
            for (int i = pick(20) + 1; i > 0; --i) {
                digits += static_cast<char>('0' + pick(10));
            }
            return digits;
        }
        case 3:
            return "0";
        case 4:
            return std::to_string(pick(1000000)) + std::to_string(pick(1000000));
        default:
            return std::to_string(pick(4));
        }
    }

    // The sign goes inside the bracket, and the inner sum may start with a sign or bracket of its
    // own, so invalid forms such as "(-(3))" arise even without typos. Opening and closing kinds
    // are drawn separately, since Term treats them alike. Each bracket lowers depth by one, which
    // ends the recursion.
    std::string operand(int depth) {
        std::string sign = chance(4) ? "-" : "";
        if (depth > 0 && chance(3)) {
            static const char* kOpen[] = {"(", "[", "{"};
            static const char* kClose[] = {")", "]", "}"};
            return std::string(kOpen[pick(3)]) + sign + sum(depth - 1) + kClose[pick(3)];
        }
        return sign + number();
    }

    std::string sum(int depth) {
        std::string text = operand(depth);
        for (int i = pick(4); i > 0; --i) {
            text += tail1(depth);
        }
        return text;
    }

    std::string tail1(int depth) {
        static const char* kOps[] = {"+", "-", "*", "/", ":", "^"};
        return kOps[pick(6)] + operand(depth);
    }

    std::string tail() { return chance(2) ? tail1(1) : ""; }

    // All choices draw from this one engine, so an added or removed draw changes every later text
    // of the run.
    std::mt19937 engine_;
};

TEST(TermValue, AgreesWithTheLiteralWorkingList) {
    RandomTermText texts(2024);
    int valid = 0;
    constexpr int kTexts = 30000;
    for (int i = 0; i < kTexts; ++i) {
        const std::string text = texts.next();
        Term term;
        term.STerm(text);
        // The flag comes from the normalised text, not from the one typed in: "-(2))" gains a
        // bracket in front, becomes "(-(2))" and no longer starts with "-(".
        const WorkingListResult expected =
            evaluateByWorkingList(term.atome(), term.STerm().starts_with("-("));
        ASSERT_EQ(term.IstGueltig(), expected.valid) << text;
        ASSERT_EQ(term.Wert(), expected.value) << text;
        valid += expected.valid;
    }
    // Both sides of the comparison must be well represented.
    EXPECT_GT(valid, kTexts / 5);
    // With 30,000 texts, more than 6,000 and fewer than 24,000 must be valid. A change to the
    // generator that makes nearly all texts valid or invalid fails here.
    EXPECT_LT(valid, kTexts * 4 / 5);
}

// Unlike wert(), this does not demand a valid term, because the tests below also pass texts that
// have no exact value.
std::optional<Bruch> exakt(std::string_view text) {
    Term term;
    term.STerm(text);
    return term.ExakterWert();
}

// Where no step of Wert rounds, both evaluations agree: whole numbers, and numbers whose
// every intermediate is a short binary fraction.
TEST(TermExactValue, AgreesWithWertWhereWertIsExact) {
    for (const char* text : {"2+3*4",      "(2+3)*4",  "((1+2)*3)",      "8-3-2",
                             "8/4/2",      "-(2+3)*4", "(-3)*2",         "5",
                             "(5)",        "3--2",     "3+-2",           "-(2)-3",
                             "-(1+1)-(2)", "12/3/2",   "2.5*{4:2}",      "05+2,50",
                             "2-3*4+5",    "(12-3)",   "0,5*0,25-0,125", "-(0,75)*(2,5)+1",
                             "1/4/2"}) {
        SCOPED_TRACE(text);
        const std::optional<Bruch> e = exakt(text);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->naeherung(), wert(text));
    }
    // Random whole-number terms of the game's operators.
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> ziffer(0, 99);
    const char ops[] = {'+', '-', '*'};
    for (int n = 0; n < 2000; ++n) {
        // Builds "(a?b?c)?(d?e?f" with a from -50 to 49 and the others from 0 to 99; the last
        // bracket is left for Term to close. Even with five multiplications the result stays below
        // 10^12, so Wert never has to round.
        std::string text = "(" + std::to_string(ziffer(zufall) - 50);
        for (int k = 0; k < 5; ++k) {
            text += ops[ziffer(zufall) % 3];
            text += k == 2 ? "(" : "";
            text += std::to_string(ziffer(zufall));
            text += k == 1 ? ")" : "";
        }
        SCOPED_TRACE(text);
        const std::optional<Bruch> e = exakt(text);
        ASSERT_TRUE(e);
        ASSERT_EQ(e->nenner(), 1);
        // The cast loses nothing, since whole numbers of this size fit a double exactly.
        EXPECT_EQ(static_cast<double>(e->zaehler()), wert(text));
    }
}

// Where Wert rounds, the exact value is the real one.
TEST(TermExactValue, IsTheRealValueWhereWertRounds) {
    // Wert gives 0.999999999999999 for the first term. One third is built from 1 and 3 further
    // down because no finite decimal text equals it.
    EXPECT_EQ(exakt("1/3*3"), Bruch::lesen("1"));
    EXPECT_EQ(exakt("((2,9))-1,2-1,6-0,1"), Bruch::lesen("0"));
    EXPECT_NE(wert("((2,9))-1,2-1,6-0,1"), 0);
    EXPECT_EQ(exakt("((8,4))-(-3,6)+(-1,7)*6,7"), Bruch::lesen("0,61"));
    EXPECT_EQ(exakt("1/3"), Bruch::aus(1, 3));
}

TEST(TermExactValue, IsMissingWhereNoExactValueExists) {
    // The causes differ: a power, even with exponent 0, a division by zero, an invalid text, and
    // numbers whose numerator or denominator gets too long, such as a product close to 10^40.
    for (const char* text : {"2^3", "2*2^0", "1/0", "1/(2-2)", "x", "3+", "",
                             "99999999999999999999*99999999999999999999",
                             "10000000000000000000000000000000000000000+1",
                             "0,00000000000000000000000000000000000000001"}) {
        EXPECT_FALSE(exakt(text)) << text;
    }
    // Wert still has a value for these.
    EXPECT_EQ(wert("2^3"), 8);
    EXPECT_EQ(wert("99999999999999999999*99999999999999999999"), 1e40);
}

} // namespace
} // namespace quirlex
