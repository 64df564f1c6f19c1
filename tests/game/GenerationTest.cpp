// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quirlex {
namespace {

using Generation = GameFixture;
using Strings = std::vector<std::string>;

// What every new game leaves on the board, whatever came before.
void erwarteNeuesSpiel(const BoardModel& board, const Spielstand& stand) {
    // Each tile goes back to its home on the rack, 720 apart from 840 on, so tile 10 lies at 8040.
    // Platz is read by tile and Belegung by slot; -1 in both means that nothing is placed.
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(board.atomLeft(i), 840 + 720 * i);
        EXPECT_EQ(board.atomTop(i), 1080);
        EXPECT_TRUE(board.atomEnabled(i));
        EXPECT_EQ(stand.Platz[i], -1);
        EXPECT_EQ(stand.Belegung[i], -1);
    }
    // No attempt is carried over, and an empty row can be tested neither by the target nor by the
    // menu.
    EXPECT_EQ(stand.Versuche, 0);
    EXPECT_FALSE(board.ergebnisEnabled());
    EXPECT_FALSE(board.mTestEnabled());
}

// No draw left over and a single reseed show that the first attempt was accepted and used the
// whole script.
TEST_F(Generation, StartUpMakesTheScriptedPuzzle) {
    starte();
    EXPECT_EQ(puzzle.stand().Raetsel.STerm(), "(2+3)*(4-1)");
    EXPECT_EQ(board.ergebnisCaption(), "15");
    EXPECT_EQ(captions(), (Strings{"(", "2", "+", "3", ")", "*", "(", "4", "-", "1", ")"}));
    EXPECT_EQ(board.caption(), "Quirlex");
    EXPECT_EQ(puzzle.stand().MaxBetrag, 10);
    EXPECT_EQ(puzzle.stand().Stellen, 0);
    EXPECT_EQ(zufall.left(), 0u);
    EXPECT_EQ(zufall.reseeds(), 1);
    erwarteNeuesSpiel(board, puzzle.stand());
}

// Fourteen draws deal eleven tiles: the second 3, the third 3 and the second 5 name pieces already
// dealt and are passed over, which leaves 3, 5, 0, 1, 2, 4 and so on.
TEST_F(Generation, DealsEachPieceOnceAndDrawsAgainForOneAlreadyDealt) {
    skript::versuch(zufall, skript::Beispiel);
    for (const int k : {3, 3, 5, 3, 5, 0, 1, 2, 4, 6, 7, 8, 9, 10}) {
        zufall.add(skript::teil(k));
    }
    puzzle.Start();
    EXPECT_EQ(captions(), (Strings{"3", "*", "(", "2", "+", ")", "(", "4", "-", "1", ")"}));
    EXPECT_EQ(zufall.left(), 0u);
}

TEST_F(Generation, AttemptsAgainWithAFreshSeedUntilTheTermIsValid) {
    // 2+3)*((4-1) holds as many brackets of each kind, in an impossible order.
    skript::versuch(zufall, {{2, 3, 4, 1}, "+*-", {4, 4}, {3, 10}});
    // The bad attempt was queued first, so its draws are used up before those of the example. Each
    // attempt reseeds once, hence two.
    starte();
    EXPECT_EQ(zufall.reseeds(), 2);
    EXPECT_EQ(puzzle.stand().Raetsel.STerm(), "(2+3)*(4-1)");
    EXPECT_EQ(board.ergebnisCaption(), "15");
}

TEST_F(Generation, DrawsABracketPositionAgainWhereNoBracketMayStand) {
    // Opening: 1 is "+", 7 still empty. Closing: 3 follows "+", 10 follows an empty entry.
    starte({{2, 3, 4, 1}, "+*-", {1, 7, 0, 5}, {3, 10, 4, 10}});
    // Position 10 is refused first and accepted later because the row grows: with both opening
    // brackets it has 9 entries, and the closing one at 4 makes it 10, so that 10 is then the
    // place right after the end.
    EXPECT_EQ(puzzle.stand().Raetsel.STerm(), "(2+3)*(4-1)");
    EXPECT_EQ(zufall.left(), 0u);
    EXPECT_EQ(zufall.reseeds(), 1);
}

TEST_F(Generation, BracketsFindTheirPlacesAroundNegativeNumbers) {
    // A negative number is one entry in spite of its own brackets, so the positions are the same
    // as for (2+3)*(4-1). The value is (-5)*(-3) = 15.
    starte({{-2, -3, -4, -1}, "+*-", {0, 5}, {4, 10}});
    EXPECT_EQ(puzzle.stand().Raetsel.STerm(), "((-2)+(-3))*((-4)-(-1))");
    EXPECT_EQ(board.ergebnisCaption(), "15");
    EXPECT_EQ(captions(),
              (Strings{"(", "(-2)", "+", "(-3)", ")", "*", "(", "(-4)", "-", "(-1)", ")"}));
}

TEST_F(Generation, OneDecimalPlaceShowsACommaOnlyWhereNeeded) {
    starte();
    skript::versuch(zufall, {{2.5f, 0.3f, -1.6f, 3}, "+*-", {0, 5}, {4, 10}});
    skript::austeilen(zufall, skript::Reihenfolge);
    puzzle.M1();
    // 2,8 * (-4,6) = -12,88: the target may need two decimal places although the numbers have one.
    EXPECT_EQ(puzzle.stand().Raetsel.STerm(), "(2,5+0,3)*((-1,6)-3)");
    EXPECT_EQ(board.ergebnisCaption(), "-12,88");
    EXPECT_EQ(board.atomCaption(7), "(-1,6)");
    EXPECT_EQ(board.atomCaption(9), "3");
}

TEST_F(Generation, MagnitudeZeroMakesEveryNumberZero) {
    starte();
    board.answerInput("0");
    puzzle.MMax();
    // Raw draws from 0 up to the largest float below 1: both ends of the range must give a plain
    // 0, without a sign.
    zufall.add({0.0f, 0.3f, 0.7f, std::nextafter(1.0f, 0.0f)});
    for (const char c : std::string_view("+*-")) {
        zufall.add(skript::op(c));
    }
    zufall.add({skript::auf(0), skript::auf(5), skript::zu(4), skript::zu(10)});
    skript::austeilen(zufall, skript::Reihenfolge);
    puzzle.MNeu();
    EXPECT_EQ(puzzle.stand().Raetsel.STerm(), "(0+0)*(0-0)");
    EXPECT_EQ(board.ergebnisCaption(), "0");
}

TEST_F(Generation, ANewGameInTheMiddleStartsAfresh) {
    starte();
    lege({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_TRUE(board.clickErgebnis()); // solved: the tiles are disabled
    const std::string titel = board.caption();
    neuesSpiel({{5, 6, 7, 8}, "--+", {0, 5}, {4, 10}});
    EXPECT_EQ(puzzle.stand().Raetsel.STerm(), "(5-6)-(7+8)");
    EXPECT_EQ(board.ergebnisCaption(), "-16");
    EXPECT_EQ(board.caption(), titel);
    erwarteNeuesSpiel(board, puzzle.stand());

    // A game left with two tiles placed is not counted: Spiele stays at 1, from the game won
    // above.
    lege(0, 0);
    lege(4, 3);
    neuesSpiel();
    EXPECT_EQ(board.caption(), titel);
    EXPECT_EQ(puzzle.stand().Spiele, 1);
    erwarteNeuesSpiel(board, puzzle.stand());
}

TEST_F(Generation, TheTestIsOfferedOnlyAfterADrop) {
    starte();
    // Target, menu and direct call are tried in turn on an empty row; none may show a message or
    // use up an attempt.
    EXPECT_FALSE(board.clickErgebnis());
    EXPECT_FALSE(board.chooseMTest());
    puzzle.TermTesten();
    EXPECT_TRUE(board.messages().empty());
    EXPECT_EQ(puzzle.stand().Versuche, 0);
}

} // namespace
} // namespace quirlex
