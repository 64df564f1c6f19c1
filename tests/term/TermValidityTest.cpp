// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "term/Term.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace quirlex {

// Found by argument-dependent lookup, so it lives in the namespace of Befund.
void PrintTo(const Befund& b, std::ostream* os) {
    *os << "Mangel " << static_cast<int>(b.mangel) << " at token " << b.atom;
}

namespace {

// Validity is judged after the text is normalised, so missing brackets are no error: "2+3)*4"
// becomes "(2+3)*4" and "-(2+3" becomes "-(2+3)". The three bracket kinds also count as one, which
// is why "{[(1+2]*3}-(4)]" passes: its depth goes 3, 2, 1, 2, 1, 0.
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
        // A valid term must report index 0 along with Keiner, so the index alone can't tell it
        // from a term that breaks at its first token.
        EXPECT_EQ(term.befund(), (Befund{Mangel::Keiner, 0}));
    }
}

// An invalid text, the first rule it breaks and the token where it breaks.
struct InvalidCase {
    // A std::string and not a C string, because one case holds a NUL: as a plain literal "2\0+3"
    // would end after "2" and turn into a valid term.
    std::string text;
    const char* why;
    // The index counts tokens from 0, not characters: in "(12-3)*(4)+" the last "+" is token 9 but
    // character 10, since "12" is a single token.
    Befund befund;
};

// Has to stay in the same namespace as InvalidCase for GoogleTest to find it. It prints the reason
// instead of the text, which may hold a NUL or hundreds of digits.
void PrintTo(const InvalidCase& c, std::ostream* os) {
    *os << c.why;
}

// Each invalid text is written after a valid one with the value 7: the stored 7 must not
// show through.
class TermInvalid : public testing::TestWithParam<InvalidCase> {};

TEST_P(TermInvalid, IsInvalidWithValueZeroAndSaysWhy) {
    SCOPED_TRACE(GetParam().why);
    Term term;
    term.STerm("3+4");
    // Stops the case here if no 7 was stored, because the zero expected below would then say
    // nothing about an old value being cleared.
    ASSERT_EQ(term.Wert(), 7);
    term.STerm(GetParam().text);
    EXPECT_FALSE(term.IstGueltig());
    EXPECT_EQ(term.Wert(), 0);
    EXPECT_EQ(term.befund(), GetParam().befund);
}

// The index names the token that is not a number. "2 + 3" splits into "2", " ", "+" and " 3", so
// the lone space at index 1 is reported before " 3" is reached. "2,52,5" and "2,+1" fail at 0
// because the surplus comma belongs to the first token.
INSTANTIATE_TEST_SUITE_P(
    Vocabulary, TermInvalid,
    testing::Values(InvalidCase{"x", "a letter", {Mangel::KeineZahl, 0}},
                    InvalidCase{"2+y", "a letter in a sum", {Mangel::KeineZahl, 2}},
                    InvalidCase{"2 + 3", "spaces are characters", {Mangel::KeineZahl, 1}},
                    InvalidCase{"\xc3\xa4", "a UTF-8 letter", {Mangel::KeineZahl, 0}},
                    InvalidCase{std::string("2\0+3", 4), "an embedded NUL", {Mangel::KeineZahl, 1}},
                    InvalidCase{
                        "2,52,5", "two commas, as two tiles side by side", {Mangel::KeineZahl, 0}},
                    InvalidCase{"2,+1", "a trailing comma", {Mangel::KeineZahl, 0}},
                    InvalidCase{",5+1", "a leading comma", {Mangel::KeineZahl, 0}}));

// Both texts have as many opening as closing brackets, so normalising adds none and only the
// running depth shows the error. In "(2))+((3)" the tokens "(", "2", ")" bring the depth back to
// 0, and the ")" at index 3 has nothing left to close.
INSTANTIATE_TEST_SUITE_P(
    BracketOrder, TermInvalid,
    testing::Values(InvalidCase{")(", "closing before opening", {Mangel::KlammerNichtOffen, 0}},
                    InvalidCase{"(2))+((3)",
                                "balanced counts in an impossible order",
                                {Mangel::KlammerNichtOffen, 3}}));

// A broken pair is reported at its left token. "(2)3" gives 2, the ")", and "3-+2" gives 1, the
// "-". In "-(2)*(-3)" the tokens are "-", "(", "2", ")", "*", "(", "-", "3", so the bracket before
// the second minus is 5.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, TermInvalid,
    testing::Values(
        InvalidCase{"()", "empty brackets", {Mangel::LeereKlammer, 0}},
        InvalidCase{"2(3)", "a number before an opening bracket", {Mangel::RechenzeichenFehlt, 0}},
        InvalidCase{"(2)3", "a closing bracket before a number", {Mangel::RechenzeichenFehlt, 2}},
        InvalidCase{
            "(2)(3)", "a closing bracket before an opening one", {Mangel::RechenzeichenFehlt, 2}},
        InvalidCase{"3-+2", "a minus before a plus", {Mangel::ZweiRechenzeichen, 1}},
        InvalidCase{"3+*2", "a plus before a times", {Mangel::ZweiRechenzeichen, 1}},
        InvalidCase{
            "(-(3))", "a lone minus after a bracket", {Mangel::RechenzeichenNachKlammer, 0}},
        InvalidCase{"[1]-3", "after ] a minus starts a number", {Mangel::RechenzeichenFehlt, 2}},
        InvalidCase{"-(2)*(-3)",
                    "after -( the minus of -3 is an operator",
                    {Mangel::RechenzeichenNachKlammer, 5}},
        InvalidCase{"-(-3)", "a minus right after -(", {Mangel::RechenzeichenNachKlammer, 1}}));

// A term reported valid must have a value: no operator may lack a number on one side.
INSTANTIATE_TEST_SUITE_P(
    OperatorAtAnEnd, TermInvalid,
    testing::Values(
        InvalidCase{"", "the empty text", {Mangel::Leer, 0}},
        InvalidCase{"+(12-3)*(4)",
                    "joined tiles leave an operator in front",
                    {Mangel::RechenzeichenAmAnfang, 0}},
        InvalidCase{"(12-3)*(4)+",
                    "joined tiles leave an operator behind",
                    {Mangel::RechenzeichenAmEnde, 9}},
        InvalidCase{"*2", "a leading operator", {Mangel::RechenzeichenAmAnfang, 0}},
        InvalidCase{"2-", "a trailing minus", {Mangel::RechenzeichenAmEnde, 1}},
        InvalidCase{"-", "a lone minus", {Mangel::RechenzeichenAmAnfang, 0}},
        InvalidCase{"--3", "a lone leading minus", {Mangel::RechenzeichenAmAnfang, 0}},
        InvalidCase{"-[2]", "a lone minus before [", {Mangel::RechenzeichenAmAnfang, 0}},
        InvalidCase{"-{2}+1", "a lone minus before {", {Mangel::RechenzeichenAmAnfang, 0}}));

// Every check passes; the evaluation finds no finite value.
const Befund KeinWert{Mangel::KeinWert, 0};

// The index is 0 in all these cases because the fault lies in the value, not in one token.
// Checking only the end result would not be enough: a divisor of 1 followed by 400 zeros, read as
// infinity, would give the finite quotient 0. A finite double isn't enough either: to 15 digits
// the largest one becomes 1.79769313486232e308, which is out of range.
INSTANTIATE_TEST_SUITE_P(
    NoFiniteValue, TermInvalid,
    testing::Values(InvalidCase{"1/0", "division by zero", KeinWert},
                    InvalidCase{"1/(2-2)", "division by a computed zero", KeinWert},
                    InvalidCase{"0:0", "zero by zero", KeinWert},
                    InvalidCase{"5/(-0)", "division by a negative zero", KeinWert},
                    InvalidCase{"(-8)^(1/3)", "a cube root of a negative number", KeinWert},
                    InvalidCase{"(-2)^0,5", "a square root of a negative number", KeinWert},
                    InvalidCase{"0^-1", "zero to a negative power", KeinWert},
                    InvalidCase{"10^308*10", "overflow", KeinWert},
                    InvalidCase{"-(10^308*10)", "overflow after -(", KeinWert},
                    InvalidCase{"1" + std::string(400, '0'), "a number beyond the range", KeinWert},
                    InvalidCase{"1/1" + std::string(400, '0'),
                                "a number beyond the range, even as a divisor", KeinWert},
                    // Fault: the 15-digit text of the largest double lies beyond the range,
                    // and this term was reported valid with the value 0.
                    InvalidCase{"179769313486231570" + std::string(291, '0'),
                                "the largest double rounds past the range", KeinWert},
                    InvalidCase{"179769313486231570" + std::string(291, '0') + "*1",
                                "a product that rounds past the range", KeinWert}));

} // namespace
} // namespace quirlex
