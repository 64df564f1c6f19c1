// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/NumberText.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace quirlex {
namespace {

// Serves both directions: the writing test turns value into text, the reading test turns text into
// value.
struct TextCase {
    double value;
    const char* text;
};

TEST(NumberText, WritesDecimalCommaFifteenDigitsNoTrailingZeros) {
    // 0.1 + 0.2 is slightly more than 0.3, but the excess lies beyond the 15th digit and vanishes.
    // 99999999999999.99 has 16 digits, so rounding carries through all of them to 100000000000000.
    // Whole numbers longer than 15 digits are filled up with zeros, and negative zero loses its
    // sign.
    const TextCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-7, "-7"},
        {10, "10"},
        {32767, "32767"},
        {2.5, "2,5"},
        {-2.5, "-2,5"},
        {1.10, "1,1"},
        {123.456, "123,456"},
        {0.5, "0,5"},
        {-0.25, "-0,25"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {-2.0 / 3.0, "-0,666666666666667"},
        {0.1 + 0.2, "0,3"},
        {0.999999999999999, "0,999999999999999"},
        {0.9999999999999999, "1"},
        {99999999999999.99, "100000000000000"},
        {static_cast<double>(0.3f), "0,300000011920929"},
        {999999999999999, "999999999999999"},
        {1e15, "1000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {-1e20, "-100000000000000000000"},
        {1e-4, "0,0001"},
        {1e-5, "0,00001"},
        {1.5e-5, "0,000015"},
        {0.000123456789012345678, "0,000123456789012346"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberText(c.value), c.text);
    }
}

TEST(NumberText, ExtremeMagnitudesArePositional) {
    const std::string largest = numberText(DBL_MAX);
    // The largest double has 309 digits before the comma: 15 significant ones and 294 zeros. No
    // exponent is ever written, so a buffer for such a text must hold them all.
    EXPECT_EQ(largest, "179769313486232" + std::string(294, '0'));

    const std::string smallest = numberText(-DBL_TRUE_MIN);
    // The smallest double is about 4.94e-324, so 323 zeros stand between the comma and the first
    // significant digit.
    EXPECT_EQ(smallest, "-0," + std::string(323, '0') + "494065645841247");
    EXPECT_TRUE(isNumeric(smallest));
    EXPECT_EQ(readNumber(smallest), -DBL_TRUE_MIN);
}

TEST(SingleText, SevenSignificantDigits) {
    // Seven digits belong to the float itself: 0.3f gives "0,3" here, while the same value widened
    // to double gives "0,300000011920929" above. 16777216 has eight digits, so its last one is
    // rounded away and replaced by a zero.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.3f, "0,3"},
        {0.1f, "0,1"},
        {2.5f, "2,5"},
        {-7.0f, "-7"},
        {10.0f, "10"},
        {1.0f / 3.0f, "0,3333333"},
        {-2.0f / 3.0f, "-0,6666667"},
        {123456.7f, "123456,7"},
        {16777216.0f, "16777220"},
        {1e-5f, "0,00001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(singleText(c.value), c.text);
    }
}

TEST(IntegerText, DecimalDigits) {
    EXPECT_EQ(integerText(0), "0");
    EXPECT_EQ(integerText(7), "7");
    EXPECT_EQ(integerText(-1), "-1");
    EXPECT_EQ(integerText(32767), "32767");
    // The ends of the signed 16-bit range; 32768 does not fit into it, so negating the lowest
    // value in 16 bits would go wrong.
    EXPECT_EQ(integerText(-32768), "-32768");
}

TEST(IsNumeric, AcceptsNumbersTilesCanForm) {
    // Leading zeros, trailing zeros after the comma and a negative number in parentheses all
    // count. Length is no obstacle: the last entry has more digits than a double can hold exactly.
    const char* accepted[] = {"0",    "5",     "9",       "12",     "-3",
                              "2,5",  "-2,5",  "05",      "2,50",   "-0",
                              "0,0",  "(-3)",  "(-2,5)",  "(-0)",   "007",
                              "1,05", "32767", "0,00001", "-32768", "999999999999999999999"};
    for (const char* text : accepted) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(isNumeric(text));
    }
}

TEST(IsNumeric, RejectsWhatIsNoNumber) {
    // A comma needs digits on both sides and may occur once, a sign needs a digit after it, and
    // parentheses must come as a single complete pair. The decimal point, a leading plus and
    // spaces are refused.
    const char* rejected[] = {"",       "x",   "+",   "-",    "*",   "/",  ":",      "^",
                              "(",      ")",   "[",   "]",    "{",   "}",  "2,52,5", "2,",
                              ",5",     "-,5", "--3", "2-3",  " 3",  "3 ", "(-3",    "-3)",
                              "((-3))", "(-)", "()",  "[-3]", "2.5", "+3", "3x"};
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(isNumeric(text));
    }
}

// UTF-8 bytes are negative chars; classifying them must neither crash nor call them digits.
TEST(IsNumeric, NonAsciiDigitsAndHighBytesAreNoNumber) {
    const char* rejected[] = {"\xc2\xb2", "\xd9\xa3", "\xef\xbc\x93", "\xff", "3\xe4", "\x80"};
    for (const char* text : rejected) {
        EXPECT_FALSE(isNumeric(text));
    }
    // The counter is an int because a signed char can never reach 128, and the loop would not end.
    // The range covers each of the 256 byte values once.
    for (int c = -128; c < 128; ++c) {
        EXPECT_EQ(isDigit(static_cast<char>(c)), c >= '0' && c <= '9') << c;
    }
    // The explicit length matters: made from the literal alone, the view would stop at the NUL and
    // test the empty text again.
    EXPECT_FALSE(isNumeric(std::string_view("\0", 1)));
}

TEST(ReadNumber, ReadsEveryFormTheTestAccepts) {
    // Reading is not limited to 15 digits: "0,30000000000000004" must give the double next to 0.3,
    // and the long form of 0,1 the same double as the short one.
    const TextCase cases[] = {
        {0, "0"},
        {0, "-0"},
        {5, "05"},
        {2.5, "2,50"},
        {-2.5, "-2,5"},
        {-3, "(-3)"},
        {-2.5, "(-2,5)"},
        {0.1, "0,1"},
        {0.1, "0,10000000000000000555"},
        {0.30000000000000004, "0,30000000000000004"},
        {999999999999999, "999999999999999"},
        {1234567890123456789.0, "1234567890123456789"},
        {1e20, "100000000000000000000"},
        {-1e-5, "-0,00001"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        // An exact comparison, without tolerance; it treats 0 and -0 as equal, so the sign of zero
        // is not checked here.
        EXPECT_EQ(readNumber(c.text), c.value);
    }
}

TEST(ReadNumber, BeyondTheDoubleRange) {
    // 10^400 lies far above the largest double, about 1.8 * 10^308, and reads as infinity with the
    // sign of the text; a fraction too small for any double reads as 0.
    EXPECT_EQ(readNumber("1" + std::string(400, '0')), HUGE_VAL);
    EXPECT_EQ(readNumber("-1" + std::string(400, '0')), -HUGE_VAL);
    EXPECT_EQ(readNumber("0," + std::string(400, '0') + "1"), 0.0);
    // 15 digits of the largest double round past it.
    EXPECT_EQ(readNumber(numberText(DBL_MAX)), HUGE_VAL);
    EXPECT_EQ(readNumber(numberText(-DBL_MAX)), -HUGE_VAL);
}

// Drawn over the whole range of finite doubles by their bit patterns, so that every
// exponent from the subnormals up is met, and over the small decimals the game writes.
std::vector<double> randomFiniteDoubles() {
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 engine(20240521);
    std::vector<double> values;
    // Counts accepted values, not draws, since infinities, NaNs and the top of the range are
    // thrown away.
    while (values.size() < 20000) {
        const std::uint64_t bits = engine();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        // The top sliver of the range has a number text beyond the largest double.
        if (std::isfinite(v) && std::fabs(v) < 1.797693134862315e308) {
            values.push_back(v);
        }
    }
    // Whole tenths from -100,0 to 100,0, beside arbitrary fractions between -1 and 1.
    std::uniform_int_distribution<int> tenths(-1000, 1000);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 5000; ++i) {
        values.push_back(tenths(engine) / 10.0);
        values.push_back(unit(engine));
    }
    return values;
}

TEST(NumberText, RoundTripOverRandomFiniteDoubles) {
    for (const double v : randomFiniteDoubles()) {
        const std::string text = numberText(v);
        SCOPED_TRACE(text);
        ASSERT_TRUE(isNumeric(text));
        // back need not equal v, since 15 digits do not identify every double. The rounding error
        // is at most half a unit of the 15th digit, relatively largest for a leading 1: 0.5e-14 =
        // 5e-15. The smallest double is added because subnormals lie too far apart for a relative
        // bound.
        const double back = readNumber(text);
        // One pass settles the value: writing what was read gives the same text again.
        ASSERT_EQ(numberText(back), text);
        // The value to 15 significant digits.
        ASSERT_LE(std::fabs(back - v), 5e-15 * std::fabs(v) + DBL_TRUE_MIN);
        ASSERT_EQ(throughNumberText(v), back);
    }
}

// The value of the text that the conversions of the standard library write with `digits`
// significant digits: two decimals of at most 15 digits that differ are different doubles.
template <typename Float> double converted(Float v, int digits) {
    char text[64];
    // In scientific form the precision counts the digits after the point, so 15 significant digits
    // need 14. Neither conversion looks at the locale, and both use a point, so this reference
    // does not share the comma handling under test.
    const char* const end =
        std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, digits - 1).ptr;
    double back = 0;
    std::from_chars(text, end, back);
    return back;
}

// Short decimals, the values of every game, are written by a path of their own: it must
// write what the conversions write, also next to 10^15, at 15 places, on ties of the seventh
// digit of a float and for doubles that are no short decimal.
TEST(NumberText, ShortDecimalsAreWrittenAsTheConversionsWriteThem) {
    std::mt19937_64 engine(20270102);
    // Values at the edges: just below 10^15, where rounding to 15 digits can carry into a 16th,
    // around the 15th decimal place, and whole numbers with 16 digits.
    std::vector<double> doubles{1e15 - 1,          1e15 - 0.5, 999999999999999.4, 1e-15,
                                1.5e-15,           0.1 + 0.2,  123456789012345.6, 1e-16,
                                4503599627370497.0};
    // 1048576.5f and 8388607.5f are held exactly and lie halfway between two numbers of seven
    // digits, so they show how a tie is rounded.
    std::vector<float> floats{1048576.5f, 2097152.5f,   0.1f,       0.30000001f, 9999999.0f,
                              9999999.5f, 0.099999994f, 8388607.5f, 0.10000001f};
    for (int n = 0; n < 200000; ++n) {
        // Between -10^15 and 10^15 - 1. The cast comes before the subtraction, which would wrap
        // around in unsigned arithmetic.
        const auto ganz =
            static_cast<std::int64_t>(engine() % 2'000'000'000'000'000) - 1'000'000'000'000'000;
        const int stellen = static_cast<int>(engine() % 16);
        doubles.push_back(static_cast<double>(ganz) / std::pow(10.0, stellen));
        // The remainder keeps the sign of ganz, so this gives short values such as -123 / 100 =
        // -1.23, with at most two places.
        doubles.push_back(static_cast<double>(ganz % 1000) / std::pow(10.0, stellen % 3));
        std::uint64_t bits = engine();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) {
            doubles.push_back(d);
        }
        floats.push_back(static_cast<float>(ganz % 10'000'000) /
                         static_cast<float>(std::pow(10.0, stellen % 8)));
        // Keeps the low 32 bits of a draw as a float's bit pattern, which reaches exponents that
        // the quotients above do not.
        const auto fbits = static_cast<std::uint32_t>(engine());
        float f = 0;
        std::memcpy(&f, &fbits, sizeof f);
        if (std::isfinite(f)) {
            floats.push_back(f);
        }
    }
    for (const double v : doubles) {
        const std::string text = numberText(v);
        // Values are compared, not texts, because one side is positional with a comma and the
        // other scientific with a point.
        ASSERT_EQ(readNumber(text), converted(v, 15)) << text;
        ASSERT_NE(text.back(), ',');
        // Equal values would hide a superfluous zero or comma, so the form is checked separately.
        // A final zero is wrong only after a comma: "10" must keep its own.
        ASSERT_TRUE(text.find(',') == std::string::npos || text.back() != '0') << text;
    }
    for (const float v : floats) {
        const std::string text = singleText(v);
        // Both sides are read as doubles, so that rounding back to float cannot hide a wrong
        // seventh digit.
        ASSERT_EQ(readNumber(text), converted(v, 7)) << text;
    }
}

TEST(ThroughNumberText, EqualsReadingTheNumberText) {
    // Both zeros, both sides of 10^15 and the ends of the range, where a shortcut past the text is
    // most likely to differ from it.
    const double cases[] = {0.0,
                            -0.0,
                            1.0 / 3.0,
                            0.1 + 0.2,
                            1e15 - 1,
                            1e15,
                            -1e15 + 0.5,
                            1e300,
                            1e-300,
                            DBL_TRUE_MIN,
                            DBL_MIN,
                            1e308,
                            -1.797693134862315e308,
                            4.5e15,
                            123456789.123456789};
    for (const double v : cases) {
        SCOPED_TRACE(v);
        const double expected = readNumber(numberText(v));
        const double got = throughNumberText(v);
        EXPECT_EQ(got, expected);
        // The comparison above takes 0 and -0 as equal, so the sign needs its own check: -0.0 is
        // written "0" and must come back positive.
        EXPECT_EQ(std::signbit(got), std::signbit(expected));
    }
}

// Fault: the 15-digit text of the largest doubles lies beyond the double range, and the
// shortcut returned 0 for them instead of the infinity that reading the text gives.
TEST(ThroughNumberText, LargestDoublesBecomeInfinityNotZero) {
    EXPECT_EQ(throughNumberText(DBL_MAX), HUGE_VAL);
    EXPECT_EQ(throughNumberText(-DBL_MAX), -HUGE_VAL);
    // The next smaller double, about 1.7976931348623155e308, also rounds up to
    // 1.79769313486232e308, so a check for DBL_MAX alone would not be enough.
    EXPECT_EQ(throughNumberText(std::nextafter(DBL_MAX, 0.0)), HUGE_VAL);
}

} // namespace
} // namespace quirlex
