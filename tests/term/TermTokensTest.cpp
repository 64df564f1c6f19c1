// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "term/Term.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quirlex {
namespace {

using Tokens = std::vector<std::string>;

struct SplitCase {
    const char* text;
    const char* normalised;
    Tokens tokens;
};

// Printable ASCII as it stands, other bytes as \xNN, so that every case has a plain name.
void PrintTo(const SplitCase& c, std::ostream* os) {
    if (*c.text == '\0') {
        *os << "(empty)";
    }
    for (const char ch : std::string_view(c.text)) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7f) {
            *os << ch;
        } else {
            *os << "\\x" << std::hex << static_cast<int>(byte) << std::dec;
        }
    }
}

class TermTokens : public testing::TestWithParam<SplitCase> {};

TEST_P(TermTokens, NormalisesAndSplits) {
    const SplitCase& c = GetParam();
    Term term;
    term.STerm(c.text);
    EXPECT_EQ(term.STerm(), c.normalised);
    EXPECT_EQ(term.atome(), c.tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, TermTokens,
    testing::Values(
        SplitCase{"-35+2", "-35+2", {"-35", "+", "2"}}, SplitCase{"3*-2", "3*-2", {"3", "*", "-2"}},
        SplitCase{"3--2", "3--2", {"3", "-", "-2"}}, SplitCase{"(-3)", "(-3)", {"(", "-3", ")"}},
        SplitCase{"(1+2)-3", "(1+2)-3", {"(", "1", "+", "2", ")", "-", "3"}},
        SplitCase{"[1]-3", "[1]-3", {"(", "1", ")", "-3"}},
        SplitCase{"2^-1", "2^-1", {"2", "^", "-1"}},
        SplitCase{"2.5*{4:2}", "2,5*{4:2}", {"2,5", "*", "(", "4", "/", "2", ")"}},
        SplitCase{"2+3)*4", "(2+3)*4", {"(", "2", "+", "3", ")", "*", "4"}},
        SplitCase{"-(2+3", "-(2+3)", {"-", "(", "2", "+", "3", ")"}}, SplitCase{"x", "x", {"x"}}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, TermTokens,
    testing::Values(
        // Number texts that meet without an operator join into one token.
        SplitCase{"(12-3)", "(12-3)", {"(", "12", "-", "3", ")"}},
        SplitCase{"2,53+1", "2,53+1", {"2,53", "+", "1"}},
        // A generated term with one negative number: 11 pieces, 13 tokens.
        SplitCase{"((-3)*7)-(5+2)",
                  "((-3)*7)-(5+2)",
                  {"(", "(", "-3", ")", "*", "7", ")", "-", "(", "5", "+", "2", ")"}},
        SplitCase{"(-3", "(-3)", {"(", "-3", ")"}}, SplitCase{"*-3", "*-3", {"*", "-3"}},
        SplitCase{")(", ")(", {")", "("}},
        SplitCase{"2.5+(3", "2,5+(3)", {"2,5", "+", "(", "3", ")"}},
        SplitCase{"]]", "((]]", {"(", "(", ")", ")"}},
        SplitCase{"((", "(())", {"(", "(", ")", ")"}}, SplitCase{"", "", {}},
        // After "-(" every "-" is an operator, even one in front of a digit.
        SplitCase{"-(2)*(-3)", "-(2)*(-3)", {"-", "(", "2", ")", "*", "(", "-", "3", ")"}},
        // Only "(" makes the leading minus an operator, and only ")" the minus after it.
        SplitCase{"-[2]-3", "-[2]-3", {"-", "(", "2", ")", "-3"}},
        SplitCase{"-{2}", "-{2}", {"-", "(", "2", ")"}}, SplitCase{"--3", "--3", {"-", "-3"}},
        SplitCase{"3-,5", "3-,5", {"3", "-", ",5"}},
        // Any other character starts a token that takes the digits and commas behind it.
        SplitCase{"x12,5,3+y", "x12,5,3+y", {"x12,5,3", "+", "y"}},
        SplitCase{"2 + 3", "2 + 3", {"2", " ", "+", " 3"}},
        SplitCase{"2,52,5", "2,52,5", {"2,52,5"}},
        // A UTF-8 letter is one character; a stray byte stands alone.
        SplitCase{"\xc3\xa4"
                  "1+\xff"
                  "2",
                  "\xc3\xa4"
                  "1+\xff"
                  "2",
                  {"\xc3\xa4"
                   "1",
                   "+",
                   "\xff"
                   "2"}},
        // U+2212, the minus sign of typeset text, is one three-byte character: it starts one
        // token with the digits behind it, which the numeric test then refuses.
        SplitCase{"\xe2\x88\x92"
                  "5",
                  "\xe2\x88\x92"
                  "5",
                  {"\xe2\x88\x92"
                   "5"}},
        // A letter after a number ends it and stands as a token of its own, both bytes.
        SplitCase{"5\xc3\xa4", "5\xc3\xa4", {"5", "\xc3\xa4"}},
        SplitCase{"\xe2\x82"
                  "5",
                  "\xe2\x82"
                  "5",
                  {"\xe2", "\x82"
                           "5"}}));

// Embedded NUL bytes are ordinary characters of the text.
TEST(TermText, KeepsEmbeddedNul) {
    Term term;
    term.STerm(std::string_view("2\0+3", 4));
    EXPECT_EQ(term.STerm(), std::string("2\0+3", 4));
    EXPECT_EQ(term.atome(), (Tokens{"2", std::string(1, '\0'), "+", "3"}));
    EXPECT_FALSE(term.IstGueltig());
}

// Whether the leading "-" is an operator follows the last text written, not an earlier one.
TEST(TermText, MinusBracketFollowsTheLastText) {
    Term term;
    term.STerm("-(1)-2");
    EXPECT_EQ(term.atome(), (Tokens{"-", "(", "1", ")", "-", "2"}));
    term.STerm("(1)--2");
    EXPECT_EQ(term.atome(), (Tokens{"(", "1", ")", "-", "-2"}));
}

TEST(TermText, AtomeIsACopy) {
    Term term;
    term.STerm("2+3");
    Tokens copy = term.atome();
    copy[0] = "9";
    EXPECT_EQ(term.atome(), (Tokens{"2", "+", "3"}));
    term.STerm("4");
    EXPECT_EQ(copy, (Tokens{"9", "+", "3"}));
}

TEST(TermText, NewTermIsEmptyAndInvalid) {
    const Term term;
    EXPECT_EQ(term.STerm(), "");
    EXPECT_TRUE(term.atome().empty());
    EXPECT_FALSE(term.IstGueltig());
    EXPECT_EQ(term.Wert(), 0);
}

} // namespace
} // namespace quirlex
