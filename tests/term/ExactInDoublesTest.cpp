// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/ExactInDoubles.h"

#include "term/Term.h"

#include <gtest/gtest.h>
#include <string>

namespace quirlex {
namespace {

std::string repeated(const std::string& head, const std::string& step, int times) {
    std::string text = head;
    for (int i = 0; i < times; ++i) {
        text += step;
    }
    return text;
}

// The fuzzer demands Wert == the exact value wherever this holds, so a True must never come
// with a rounded Wert; each True case shows Wert equal to the exact integer.
TEST(ExactInDoubles, TrueOnlyForSmallIntegerTermsOverPlusMinusTimes) {
    struct Case {
        std::string text;
        bool exact;
        double value; // the exact value, checked against Wert when `exact`
    };
    const Case cases[] = {
        {"(2+3)*(4-5)", true, -5},
        {"-(7-9)*3", true, 6},
        {"5,000*0002", true, 10},
        {"999999999999999", true, 999999999999999},
        {"99999999*9999999", true, 999999890000001},
        {"(-999999999999999)", true, -999999999999999},
        {repeated("1", "+1", 48), true, 49}, // the bound 2^49
        {"0000000000000000000000007*3", true, 21},
        {"100000000*10000000", false, 0}, // the bound reaches 10^15
        {repeated("1", "+1", 49), false, 0},
        {"1000000000000000", false, 0},
        {"1234567890123456", false, 0}, // below 2^53, but Wert keeps 15 digits only
        {"4/2", false, 0},
        {"2^2", false, 0},
        {"0,5*2", false, 0},
        {"1,05", false, 0},
        {"2+x", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Term term;
        term.STerm(c.text);
        EXPECT_EQ(valueIsExactInDoubles(term.atome()), c.exact);
        if (c.exact) {
            EXPECT_EQ(term.Wert(), c.value);
        }
    }
}

// Why the limit is 10^15 and not 2^53: a sixteen-digit integer loses its last digit.
TEST(ExactInDoubles, SixteenDigitIntegersAreRoundedByWert) {
    Term term;
    term.STerm("1234567890123456");
    EXPECT_NE(term.Wert(), 1234567890123456.0);
    term.STerm("2*617283945061728");
    EXPECT_NE(term.Wert(), 1234567890123456.0);
    EXPECT_FALSE(valueIsExactInDoubles(term.atome()));
}

} // namespace
} // namespace quirlex
