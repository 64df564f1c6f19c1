// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "term/Term.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace quirlex {
namespace {

TEST(TermValidity, ValidTerms) {
    const char* valid[] = {
        "2+3",     "(2+3)*4",         "-3*(2)", "3+-2",  "2^-1",   "4:2",     "5",  "-(2+3)",
        "(12-3)",  "2.5*{4:2}",       "3--2",   "(-3)",  "-(2)-3", "05+2,50", "-0", "0*-1",
        "(((5)))", "{[(1+2]*3}-(4)]", "2+3)*4", "-(2+3",
    };
    for (const char* text : valid) {
        SCOPED_TRACE(text);
        Term term;
        term.STerm(text);
        EXPECT_TRUE(term.IstGueltig());
    }
}

struct InvalidCase {
    std::string text;
    const char* why;
};

void PrintTo(const InvalidCase& c, std::ostream* os) {
    *os << c.why;
}

// Each invalid text is written after a valid one with the value 7: the stored 7 must not
// show through.
class TermInvalid : public testing::TestWithParam<InvalidCase> {};

TEST_P(TermInvalid, IsInvalidWithValueZero) {
    SCOPED_TRACE(GetParam().why);
    Term term;
    term.STerm("3+4");
    ASSERT_EQ(term.Wert(), 7);
    term.STerm(GetParam().text);
    EXPECT_FALSE(term.IstGueltig());
    EXPECT_EQ(term.Wert(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Vocabulary, TermInvalid,
    testing::Values(InvalidCase{"x", "a letter"}, InvalidCase{"2+y", "a letter in a sum"},
                    InvalidCase{"2 + 3", "spaces are characters"},
                    InvalidCase{"\xc3\xa4", "a UTF-8 letter"},
                    InvalidCase{std::string("2\0+3", 4), "an embedded NUL"},
                    InvalidCase{"2,52,5", "two commas, as two tiles side by side"},
                    InvalidCase{"2,+1", "a trailing comma"},
                    InvalidCase{",5+1", "a leading comma"}));

INSTANTIATE_TEST_SUITE_P(BracketOrder, TermInvalid,
                         testing::Values(InvalidCase{")(", "closing before opening"},
                                         InvalidCase{"(2))+((3)",
                                                     "balanced counts in an impossible order"}));

INSTANTIATE_TEST_SUITE_P(
    Neighbours, TermInvalid,
    testing::Values(InvalidCase{"()", "empty brackets"},
                    InvalidCase{"2(3)", "a number before an opening bracket"},
                    InvalidCase{"(2)3", "a closing bracket before a number"},
                    InvalidCase{"(2)(3)", "a closing bracket before an opening one"},
                    InvalidCase{"3-+2", "a minus before a plus"},
                    InvalidCase{"3+*2", "a plus before a times"},
                    InvalidCase{"(-(3))", "a lone minus after a bracket"},
                    InvalidCase{"[1]-3", "after ] a minus starts a number"},
                    InvalidCase{"-(2)*(-3)", "after -( the minus of -3 is an operator"},
                    InvalidCase{"-(-3)", "a minus right after -("}));

// A term reported valid must have a value: no operator may lack a number on one side.
INSTANTIATE_TEST_SUITE_P(
    OperatorAtAnEnd, TermInvalid,
    testing::Values(InvalidCase{"", "the empty text"},
                    InvalidCase{"+(12-3)*(4)", "joined tiles leave an operator in front"},
                    InvalidCase{"(12-3)*(4)+", "joined tiles leave an operator behind"},
                    InvalidCase{"*2", "a leading operator"}, InvalidCase{"2-", "a trailing minus"},
                    InvalidCase{"-", "a lone minus"}, InvalidCase{"--3", "a lone leading minus"},
                    InvalidCase{"-[2]", "a lone minus before ["},
                    InvalidCase{"-{2}+1", "a lone minus before {"}));

INSTANTIATE_TEST_SUITE_P(
    NoFiniteValue, TermInvalid,
    testing::Values(
        InvalidCase{"1/0", "division by zero"},
        InvalidCase{"1/(2-2)", "division by a computed zero"}, InvalidCase{"0:0", "zero by zero"},
        InvalidCase{"5/(-0)", "division by a negative zero"},
        InvalidCase{"(-8)^(1/3)", "a cube root of a negative number"},
        InvalidCase{"(-2)^0,5", "a square root of a negative number"},
        InvalidCase{"0^-1", "zero to a negative power"}, InvalidCase{"10^308*10", "overflow"},
        InvalidCase{"-(10^308*10)", "overflow after -("},
        InvalidCase{"1" + std::string(400, '0'), "a number beyond the range"},
        InvalidCase{"1/1" + std::string(400, '0'), "a number beyond the range, even as a divisor"},
        // Fault: the 15-digit text of the largest double lies beyond the range,
        // and this term was reported valid with the value 0.
        InvalidCase{"179769313486231570" + std::string(291, '0'),
                    "the largest double rounds past the range"},
        InvalidCase{"179769313486231570" + std::string(291, '0') + "*1",
                    "a product that rounds past the range"}));

} // namespace
} // namespace quirlex
