// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "game/Gesprochen.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace quirlex {
namespace {

TEST(BoardModel, StartsAsTheBoardIsDesigned) {
    const BoardModel board;
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(board.atomCaption(i), "(");
        EXPECT_EQ(board.atomLeft(i), 840 + 720 * i);
        EXPECT_EQ(board.atomTop(i), 1080);
        EXPECT_EQ(board.slotLeft(i), 120 + 720 * i);
        EXPECT_EQ(board.slotTop(i), 240);
    }
    EXPECT_EQ(board.markerX1(11), 8760);
    EXPECT_EQ(board.markerY1(11), 960);
    EXPECT_EQ(board.ergebnisCaption(), "0");
    EXPECT_EQ(board.caption(), "Quirlex");
    EXPECT_GT(board.outerWidth(), 9690);
    EXPECT_GT(board.outerHeight(), 1665);
    EXPECT_THROW(board.slotLeft(11), std::out_of_range);
    EXPECT_THROW(board.markerX1(12), std::out_of_range);
}

TEST(BoardModel, AnEventNeedsABoundPuzzle) {
    BoardModel board;
    board.setErgebnisEnabled(true);
    EXPECT_THROW(board.clickErgebnis(), std::logic_error);
    EXPECT_THROW(board.pressOnAtom(0, 10, 10), std::logic_error);
}

TEST(BoardModel, HitsTheTopmostTileUnderThePoint) {
    BoardModel board;
    // Tiles 0 and 1 overlap in the 15 twips from 1560 to 1575; the later one is drawn over.
    EXPECT_EQ(board.atomAt(1565, 1100), 1);
    board.raiseAtom(0);
    EXPECT_EQ(board.atomAt(1565, 1100), 0);
    EXPECT_EQ(board.zOrder().back(), 0);
    EXPECT_EQ(board.atomAt(1559, 1100), 0);
    EXPECT_EQ(board.atomAt(1575, 1100), 1);
    EXPECT_EQ(board.atomAt(839, 1100), -1);
    EXPECT_EQ(board.atomAt(900, 1575), -1); // the bottom edge is outside
    EXPECT_EQ(board.atomAt(300, 300), -1);  // a slot is no tile
}

using BoardModelEvents = GameFixture;

TEST_F(BoardModelEvents, MovesAndTheReleaseGoToThePressedTile) {
    starte();
    board.pressOnAtom(3, 100, 100);
    EXPECT_TRUE(puzzle.stand().Ziehen);
    EXPECT_EQ(board.zOrder().back(), 3);
    // Over tile 7 and then outside the window: tile 3 still follows.
    board.moveTo(board.atomLeft(7) + 50, 1200);
    EXPECT_EQ(board.atomLeft(3), board.atomLeft(7) - 50);
    EXPECT_EQ(board.atomLeft(7), 840 + 720 * 7);
    board.moveTo(-5000, -5000);
    EXPECT_EQ(board.atomLeft(3), -5100);
    EXPECT_EQ(board.atomTop(3), -5100);
    board.release(MouseButton::Left);
    EXPECT_FALSE(puzzle.stand().Ziehen);
    EXPECT_FALSE(board.buttonsHeld());
}

TEST_F(BoardModelEvents, TheCaptureLastsUntilTheLastButtonIsUp) {
    starte();
    board.pressOnAtom(3, 100, 100, MouseButton::Left);
    board.press(MouseButton::Right);
    board.release(MouseButton::Left); // drops tile 3 at home
    EXPECT_FALSE(puzzle.stand().Ziehen);
    // Right is still held: a further press over another tile goes to tile 3.
    board.moveTo(board.atomLeft(8) + 100, 1100);
    board.press(MouseButton::Middle);
    EXPECT_TRUE(puzzle.stand().Ziehen);
    EXPECT_EQ(puzzle.stand().ZiehAtom, 3);
    board.release(MouseButton::Middle);
    board.release(MouseButton::Right);
    EXPECT_FALSE(board.buttonsHeld());
    board.pressOnAtom(8, 100, 100);
    EXPECT_EQ(puzzle.stand().ZiehAtom, 8) << "a new press captures afresh";
}

// Fault it guards against: a second press while Left is held that never reaches the tile,
// so that its release, the first one, drops nothing.
TEST_F(BoardModelEvents, ASecondButtonWhileLeftIsHeldReachesTheCapturedTile) {
    starte();
    board.pressOnAtom(3, 100, 100, MouseButton::Left);
    board.moveTo(board.atomLeft(8) + 100, 1100); // tile 3 now lies over tile 8
    board.press(MouseButton::Right);
    EXPECT_EQ(puzzle.stand().ZiehAtom, 3);
    board.moveTo(board.slotLeft(5) + 100, board.slotTop(5) + 100);
    EXPECT_EQ(board.atomLeft(3), board.slotLeft(5)) << "the captured tile follows on";
    EXPECT_EQ(board.atomLeft(8), 840 + 720 * 8);
    board.release(MouseButton::Right); // the first release drops it
    EXPECT_FALSE(puzzle.stand().Ziehen);
    EXPECT_EQ(puzzle.stand().Platz[3], 5);
    board.release(MouseButton::Left);
    EXPECT_EQ(puzzle.stand().Platz[3], 5);
    EXPECT_EQ(puzzle.stand().Platz[8], -1);
    EXPECT_FALSE(board.buttonsHeld());
}

TEST_F(BoardModelEvents, APressBesideTheTilesCapturesForTheWindow) {
    starte();
    board.pressAt(300, 300); // on slot 0
    board.moveTo(900, 1100); // over tile 0, button held
    board.release(MouseButton::Left);
    EXPECT_FALSE(puzzle.stand().Ziehen);
    EXPECT_EQ(board.atomLeft(0), 840);
    EXPECT_EQ(board.atomTop(0), 1080);
}

TEST_F(BoardModelEvents, ADisabledControlTakesNoEvent) {
    starte();
    EXPECT_FALSE(board.clickErgebnis());
    EXPECT_FALSE(board.chooseMTest());
    for (int i = 0; i < 11; ++i) {
        board.setAtomEnabled(i, false);
    }
    board.pressOnAtom(2, 100, 100);
    board.moveTo(300, 300);
    board.release(MouseButton::Left);
    EXPECT_FALSE(puzzle.stand().Ziehen);
    EXPECT_EQ(board.atomLeft(2), 840 + 720 * 2);
    EXPECT_TRUE(board.messages().empty());
}

TEST_F(BoardModelEvents, AClosedWindowTakesNoEvent) {
    starte();
    puzzle.MEnde();
    EXPECT_TRUE(board.closed());
    board.drag(0, board.slotLeft(0), board.slotTop(0));
    EXPECT_EQ(puzzle.stand().Platz[0], -1);
}

// Every control keeps the text the game gave it; the target's is no tile's, also tile 0's.
TEST_F(BoardModelEvents, EachControlHoldsItsOwnDescription) {
    starte();
    using Art = Steuerelement::Art;
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(board.description({Art::Atom, i}).name,
                  "Kärtchen " + gesprochen(board.atomCaption(i)) + ", im Regal");
        EXPECT_EQ(board.description({Art::Btom, i}).name,
                  "Feld " + std::to_string(i + 1) + ", leer");
    }
    EXPECT_EQ(board.description({Art::Ergebnis, 0}).name, "Zielwert 15");
}

TEST_F(BoardModelEvents, AnInputBoxWithoutAScriptedAnswerThrows) {
    starte();
    board.answerInput("x");
    EXPECT_THROW(puzzle.MMax(), std::logic_error);
    ASSERT_EQ(board.inputs().size(), 2u);
    EXPECT_EQ(board.inputs()[1].vorgabe, "10");
}

} // namespace
} // namespace quirlex
