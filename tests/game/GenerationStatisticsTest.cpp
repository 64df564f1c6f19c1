// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PuzzleScript.h"
#include "game/BoardModel.h"
#include "game/Gesprochen.h"
#include "game/Puzzle.h"
#include "runtime/NumberText.h"
#include "runtime/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace quirlex {
namespace {

struct Einstellung {
    const char* antwort; // for "Maximum"
    float max;
    int stellen;
    int spiele;
};

// Many puzzles from the clock-reseeded source, for each setting: every one is a valid term
// of four numbers within the settings, three of "+", "-", "*" and two bracket pairs, dealt
// as a permutation of its pieces, with its exact value as the target.
TEST(GenerationStatistics, EveryPuzzleIsWellFormedAndDealtWhole) {
    const Einstellung einstellungen[] = {
        {"10", 10, 0, 6000},      {"10", 10, 1, 3000}, {"3.5", 3.5f, 0, 3000},
        {"0,05", 0.05f, 1, 1000}, {"0", 0, 0, 500},
    };
    BoardModel board;
    ClockRandomSource zufall;
    Puzzle puzzle(board, zufall, Autor{"Quirlex", "quirlex@example.org"});
    board.bind(puzzle);
    puzzle.Start();

    for (const Einstellung& e : einstellungen) {
        SCOPED_TRACE(e.antwort);
        board.answerInput(e.antwort);
        puzzle.MMax();
        ASSERT_EQ(puzzle.stand().MaxBetrag, e.max);
        std::set<std::string> zahlen;
        std::map<std::string, int> operatoren;
        for (int n = 0; n < e.spiele; ++n) {
            e.stellen == 1 ? puzzle.M1() : puzzle.M0();
            const Term& raetsel = puzzle.stand().Raetsel;
            ASSERT_TRUE(raetsel.IstGueltig()) << raetsel.STerm();
            // The target reads back as the exact value, free of the rounding noise of Wert.
            ASSERT_TRUE(raetsel.ExakterWert()) << raetsel.STerm();
            ASSERT_EQ(Bruch::lesen(board.ergebnisCaption()), raetsel.ExakterWert())
                << raetsel.STerm();
            // A screen reader reads the target as it is shown.
            ASSERT_EQ(board.description({Steuerelement::Art::Ergebnis, 0}).name,
                      "Zielwert " + gesprochen(board.ergebnisCaption()))
                << raetsel.STerm();

            const std::vector<std::string> teile = skript::teileAus(raetsel.STerm());
            ASSERT_EQ(teile.size(), 11u) << raetsel.STerm();
            std::vector<std::string> gesehen;
            for (int i = 0; i < 11; ++i) {
                gesehen.push_back(board.atomCaption(i));
            }
            std::vector<std::string> sortiert = teile;
            std::sort(sortiert.begin(), sortiert.end());
            std::sort(gesehen.begin(), gesehen.end());
            ASSERT_EQ(gesehen, sortiert) << raetsel.STerm();

            int anzahlZahlen = 0, auf = 0, zu = 0, ops = 0;
            for (const std::string& t : teile) {
                if (t == "(") {
                    ++auf;
                } else if (t == ")") {
                    ++zu;
                } else if (t == "+" || t == "-" || t == "*") {
                    ++ops;
                    ++operatoren[t];
                } else {
                    ASSERT_TRUE(isNumeric(t)) << t;
                    ASSERT_NE(t, "(-0)");
                    ASSERT_LE(std::fabs(readNumber(t)), e.max) << t;
                    const auto komma = t.find(',');
                    const std::size_t stellen =
                        komma == std::string::npos ? 0 : t.size() - komma - 1 - (t[0] == '(');
                    ASSERT_LE(stellen, static_cast<std::size_t>(e.stellen)) << t;
                    zahlen.insert(t);
                    ++anzahlZahlen;
                }
            }
            ASSERT_EQ(anzahlZahlen, 4);
            ASSERT_EQ(ops, 3);
            ASSERT_EQ(auf, 2);
            ASSERT_EQ(zu, 2);
        }
        if (e.max == 10 && e.stellen == 0) {
            // Every whole number from -10 to 10 turns up, the two ends included.
            EXPECT_EQ(zahlen.size(), 21u);
            EXPECT_TRUE(zahlen.count("(-10)") && zahlen.count("10"));
        }
        if (e.max == 10 && e.stellen == 1) {
            EXPECT_TRUE(std::any_of(zahlen.begin(), zahlen.end(), [](const std::string& t) {
                return t.find(',') != std::string::npos;
            }));
        }
        if (e.max == 3.5f) {
            EXPECT_EQ(zahlen, (std::set<std::string>{"(-3)", "(-2)", "(-1)", "0", "1", "2", "3"}));
        }
        if (e.max == 0.05f) {
            EXPECT_EQ(zahlen, (std::set<std::string>{"0"}));
        }
        if (e.max > 0) {
            EXPECT_EQ(operatoren.size(), 3u);
        }
    }
}

} // namespace
} // namespace quirlex
