// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/Loeser.h"

#include "Raetselfolge.h"
#include "runtime/NumberText.h"
#include "term/GleicherWert.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quirlex {
namespace {

using Teile = std::array<std::string, 11>;

// The unpruned answer: every distinct permutation of the pieces, joined and checked by Term
// as the test checks a row.
struct Aufzaehlung {
    std::vector<Reihe> gueltig;
    std::vector<Reihe> richtig;
};

Aufzaehlung allePermutationen(Teile teile, const Term& raetsel) {
    Aufzaehlung a;
    std::sort(teile.begin(), teile.end());
    Term versuch;
    std::string text;
    do {
        text.clear();
        for (const std::string& teil : teile) {
            text += teil;
        }
        versuch.STerm(text);
        if (versuch.IstGueltig()) {
            a.gueltig.push_back(teile);
            if (gleicherWert(versuch, raetsel)) {
                a.richtig.push_back(teile);
            }
        }
    } while (std::next_permutation(teile.begin(), teile.end()));
    return a;
}

std::vector<Reihe> gueltigeReihen(const Teile& teile) {
    std::vector<Reihe> reihen;
    GueltigeReihen(teile, [&](const Reihe& r) { reihen.push_back(r); });
    return reihen;
}

void erwarteWieAllePermutationen(const Teile& teile, const Term& raetsel) {
    const Aufzaehlung a = allePermutationen(teile, raetsel);
    ASSERT_FALSE(a.richtig.empty()) << "the puzzle's own row is right";
    // Equal lists: the same rows, each once, in the same ascending order.
    EXPECT_EQ(gueltigeReihen(teile), a.gueltig);
    EXPECT_EQ(Loesungen(teile, raetsel), a.richtig);
    EXPECT_EQ(ReihenZaehlen(teile, raetsel),
              (Reihenzahl{static_cast<std::int64_t>(a.gueltig.size()),
                          static_cast<std::int64_t>(a.richtig.size())}));
}

std::string verbunden(const Reihe& r) {
    std::string text;
    for (const std::string& teil : r) {
        text += teil;
    }
    return text;
}

// Pieces with few distinct permutations, so that every one of them can be checked.
TEST(Loeser, FindsWhatEveryPermutationCheckedByTermFinds) {
    struct Fall {
        Teile teile;
        const char* raetsel;
    } const faelle[] = {
        {{"2", "2", "3", "3", "-", "-", "*", "(", ")", "(", ")"}, "-(2)*(3)-23"},
        // Three pieces join into 332,5 or 2,533.
        {{"2,5", "3", "3", "(-1,5)", "(-1,5)", "-", "-", "(", ")", "(", ")"},
         "((332,5))-(-1,5)-(-1,5)"},
        // One ")" too many: Term puts the missing "(" in front of every such row. Fault it
        // guards against: a walk that counts brackets itself and finds no row at all.
        {{"2", "2", "2", "3", "3", "+", "+", "(", ")", ")", ")"}, "2)+(2))+323"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.raetsel);
        Term raetsel;
        raetsel.STerm(f.raetsel);
        erwarteWieAllePermutationen(f.teile, raetsel);
    }
}

// Rows that read differently from their pieces, all valid: the walk keeps every one.
TEST(Loeser, KeepsEveryWayOfReadingARow) {
    const Teile teile{"2", "2", "3", "3", "-", "-", "*", "(", ")", "(", ")"};
    const std::vector<Reihe> reihen = gueltigeReihen(teile);
    const Reihe faelle[] = {
        {"-", "(", "2", ")", "*", "(", "3", ")", "-", "2", "3"}, // "-(" in front, 23
        {"(", "2", ")", "*", "-", "3", "-", "(", "2", "3", ")"}, // -3 after an operator
        {"(", "-", "2", ")", "*", "3", "-", "(", "3", "2", ")"}, // -2 after "("
        {"-", "2", "*", "(", "3", ")", "-", "(", "2", "3", ")"}, // -2 at the start
    };
    for (const Reihe& r : faelle) {
        SCOPED_TRACE(verbunden(r));
        Term versuch;
        versuch.STerm(verbunden(r));
        ASSERT_TRUE(versuch.IstGueltig());
        EXPECT_NE(std::find(reihen.begin(), reihen.end(), r), reihen.end());
    }
}

// Where the walk leaves its fast paths, a row is judged as Term judges it: a number token
// with a second comma is cut at once ("0,5" + "0,5"); products beyond the walk's 64-bit
// decimals (M = 3037000500, M·M > 2^63) and joined numbers beyond them ("M" + "M") fall
// back to Term's exact value, and so does a row with more brackets open at once than the
// walk's stacks hold. Wrapping arithmetic would still get a result within 64 bits right:
// the target M·M·M lies beyond.
TEST(Loeser, KeepsEveryRowWhereTheFastPathsEnd) {
    const std::string m = "3037000500";
    const std::string auf(10, '(');
    const std::string zu(10, ')');
    struct Fall {
        Teile teile;
        std::string raetsel;
    } const faelle[] = {
        {{"0,5", "0,5", "0,5", "3", "3", "-", "-", "(", ")", "(", ")"}, "(0,53)-(0,5)-30,5"},
        {{m, m, m, "*", "*", "0", "0", "(", ")", "(", ")"}, "(" + m + ")*(" + m + ")*00" + m},
        {{auf, auf, auf, auf, auf, "1", zu, zu, zu, zu, zu}, "1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.raetsel);
        Term raetsel;
        raetsel.STerm(f.raetsel);
        erwarteWieAllePermutationen(f.teile, raetsel);
    }
}

// The number of distinct rows of the pieces: 11! over the orders of equal pieces.
long permutationen(Teile teile) {
    std::sort(teile.begin(), teile.end());
    long n = 39916800;
    for (std::size_t i = 0; i < teile.size();) {
        const auto gleich = static_cast<std::size_t>(
            std::upper_bound(teile.begin() + i, teile.end(), teile[i]) - teile.begin());
        for (long k = 2; k <= static_cast<long>(gleich - i); ++k) {
            n /= k;
        }
        i = gleich;
    }
    return n;
}

// Under the sanitizers every permutation costs ten times as much: there the sample is the
// first puzzle with fewer distinct rows.
#ifdef __SANITIZE_ADDRESS__
constexpr long HoechstensPermutationen = 1700000;
#else
constexpr long HoechstensPermutationen = 39916800;
#endif

// One generated puzzle per setting: millions of permutations each.
class LoeserGeneriert : public ::testing::TestWithParam<int> {};

TEST_P(LoeserGeneriert, FindsWhatEveryPermutationFinds) {
    Raetselfolge folge(GetParam(), 20260 + GetParam());
    Teile teile = folge.naechstes();
    while (permutationen(teile) > HoechstensPermutationen) {
        teile = folge.naechstes();
    }
    SCOPED_TRACE(folge.raetsel().STerm());
    erwarteWieAllePermutationen(teile, folge.raetsel());
}

INSTANTIATE_TEST_SUITE_P(Stellen, LoeserGeneriert, ::testing::Values(0, 1));

// A puzzle whose reordered row Wert once rejected: the puzzle's own order, the reordered
// row, and a row of another value.
TEST(Loeser, ListsTheRowsOfAPuzzleInAscendingOrder) {
    const Teile teile{"6,7", "-", "(", "8,4", "(-3,6)", ")", "+", "(", "(-1,7)", "*", ")"};
    Term raetsel;
    raetsel.STerm("(-1,7)*6,7+((8,4))-(-3,6)");
    const std::vector<Reihe> loesungen = Loesungen(teile, raetsel);
    const auto enthaelt = [&](const Reihe& r) {
        return std::find(loesungen.begin(), loesungen.end(), r) != loesungen.end();
    };
    EXPECT_TRUE(enthaelt({"(-1,7)", "*", "6,7", "+", "(", "(", "8,4", ")", ")", "-", "(-3,6)"}));
    EXPECT_TRUE(enthaelt({"(", "(", "8,4", ")", ")", "-", "(-3,6)", "+", "(-1,7)", "*", "6,7"}));
    EXPECT_FALSE(enthaelt({"(", "(", "8,4", ")", ")", "+", "(-3,6)", "-", "(-1,7)", "*", "6,7"}));
    EXPECT_TRUE(std::is_sorted(loesungen.begin(), loesungen.end()));
    EXPECT_EQ(std::adjacent_find(loesungen.begin(), loesungen.end()), loesungen.end());
    for (const Reihe& r : loesungen) {
        Term versuch;
        versuch.STerm(verbunden(r));
        EXPECT_TRUE(versuch.IstGueltig() && versuch.ExakterWert() == raetsel.ExakterWert())
            << verbunden(r);
    }
}

// Without an exact value ("^" has none), the rows are judged by Wert, as the test judges.
TEST(Loeser, FallsBackToWertWithoutAnExactValue) {
    const Teile teile{"2", "2", "3", "^", "^", "-", "(", ")", "(", ")", "1"};
    Term raetsel;
    raetsel.STerm("(2)^(3)^2-1");
    ASSERT_FALSE(raetsel.ExakterWert());
    erwarteWieAllePermutationen(teile, raetsel);
}

// 1,00000000000000001 - 1 is not 0, but Wert reads the number as 1 and then divides by 0:
// Term finds that row invalid, and so it is no solution.
TEST(Loeser, ListsNoRowThatTermFindsInvalid) {
    const Teile teile{"1", "/", "(", "1,00000000000000001", "-", "1", ")", "+", "0", "*", "2"};
    Term raetsel;
    raetsel.STerm("100000000000000000");
    Term teilerNull;
    teilerNull.STerm("1/(1,00000000000000001-1)+0*2");
    ASSERT_FALSE(teilerNull.IstGueltig());
    const std::vector<Reihe> loesungen = Loesungen(teile, raetsel);
    for (const Reihe& r : loesungen) {
        Term versuch;
        versuch.STerm(verbunden(r));
        EXPECT_TRUE(versuch.IstGueltig()) << verbunden(r);
    }
    std::vector<Reihe> gueltig;
    GueltigeReihen(teile, [&](const Reihe& r) { gueltig.push_back(r); });
    const Reihe zeile{"1", "/", "(", "1,00000000000000001", "-", "1", ")", "+", "0", "*", "2"};
    EXPECT_EQ(std::find(gueltig.begin(), gueltig.end(), zeile), gueltig.end());
    EXPECT_FALSE(gueltig.empty());
}

} // namespace
} // namespace quirlex
