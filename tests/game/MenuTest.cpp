// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quirlex {
namespace {

using Strings = std::vector<std::string>;
using Menu = GameFixture;

// Runs the menu commands against a scripted board and random source, then reads back the game
// state, the captions and the boxes the board recorded. Input answers and random draws are queued
// before the command that consumes them, so a test has to queue first and call second. The
// magnitude dialog gets most of the cases, because it repeats its question until an answer is a
// number or the box is cancelled.
const char* const Frage = "Gebe den maximalen Betrag der Zahlen ein";

// The last answer in a case is the numeric one and those before it must be refused. {"x", "3"}
// therefore shows two boxes and stores 3, while "12" is a number and is cut to 10 without asking
// again.
TEST(MagnitudeDialog, StoresTheMagnitudeOfTheFirstNumericAnswer) {
    struct Fall {
        const char* was;
        Strings antworten;
        float betrag;
    } const faelle[] = {
        {"above 10 stores 10", {"12"}, 10},
        {"a minus sign is dropped", {"-7"}, 7},
        {"10", {"10"}, 10},
        {"0 is accepted", {"0"}, 0},
        {"a decimal comma", {"2,5"}, 2.5f},
        {"a decimal point reads like a comma", {"2.5"}, 2.5f},
        {"surrounding spaces", {"  3,5 "}, 3.5f},
        {"a bracketed negative number", {"(-4)"}, 4},
        {"held in single precision", {"0,35"}, 0.35f},
        {"beyond the double range stores 10", {"1" + std::string(400, '0')}, 10},
        {"a letter asks again", {"x", "3"}, 3},
        {"empty asks again", {"", "   ", "4"}, 4},
        {"NaN, inf and exponents are no numbers", {"NaN", "inf", "1e3", "-", "5"}, 5},
        {"two decimal separators", {"2.5,1", "1,5"}, 1.5f},
    };
    for (const Fall& f : faelle) {
        // A new game for each case puts the magnitude back to 10, which the default text checked
        // below relies on.
        SCOPED_TRACE(f.was);
        Spiel spiel;
        spiel.starte();
        for (const auto& antwort : f.antworten) {
            spiel.board.answerInput(antwort);
        }
        spiel.puzzle.MMax();
        // Both sides are float, so 0.35f matches exactly; a double 0.35 would not.
        EXPECT_EQ(spiel.puzzle.stand().MaxBetrag, f.betrag);
        // Nothing left in the queue proves that the dialog went on to the numeric answer.
        EXPECT_EQ(spiel.board.answersLeft(), 0u);
        // Every box is the same: the current value as the default text.
        ASSERT_EQ(spiel.board.inputs().size(), f.antworten.size());
        for (const auto& eingabe : spiel.board.inputs()) {
            EXPECT_EQ(eingabe, (BoardModel::Eingabe{Frage, "Quirlex", "10"}));
        }
        EXPECT_TRUE(spiel.board.messages().empty());
    }
}

// "Abbrechen" or the close button ends the dialog at once, also after answers that
// were no number.
TEST(MagnitudeDialog, CancellingKeepsTheMagnitude) {
    const Strings vorher[] = {{}, {"x"}, {"", "zehn"}};
    for (const Strings& antworten : vorher) {
        SCOPED_TRACE(antworten.size());
        Spiel spiel;
        spiel.starte();
        spiel.board.answerInput("3");
        spiel.puzzle.MMax();
        for (const auto& antwort : antworten) {
            spiel.board.answerInput(antwort);
        }
        spiel.board.cancelInput();
        // This answer must stay in the queue: it would be taken if the dialog asked again after
        // the cancel.
        spiel.board.answerInput("7");
        spiel.puzzle.MMax();
        EXPECT_EQ(spiel.puzzle.stand().MaxBetrag, 3);
        // One box for the "3", one per refused answer and one for the cancel: {"", "zehn"} gives 1
        // + 2 + 1 = 4.
        EXPECT_EQ(spiel.board.inputs().size(), 1 + antworten.size() + 1);
        EXPECT_EQ(spiel.board.answersLeft(), 1u) << "no box after the cancelled one";
        EXPECT_EQ(spiel.board.inputs().back().vorgabe, "3");
    }
}

// Box 0 takes "2.5", boxes 1 and 2 belong to the second call because the empty answer asks again,
// and box 3 opens the third call. The default is written with a comma even when the value was
// typed with a point.
TEST_F(Menu, TheDialogOffersTheCurrentMagnitude) {
    starte();
    board.answerInput("2.5");
    puzzle.MMax();
    board.answerInput("");
    board.answerInput("0,35");
    puzzle.MMax();
    board.answerInput("1");
    puzzle.MMax();
    ASSERT_EQ(board.inputs().size(), 4u);
    EXPECT_EQ(board.inputs()[1].vorgabe, "2,5");
    EXPECT_EQ(board.inputs()[2].vorgabe, "2,5");
    EXPECT_EQ(board.inputs()[3].vorgabe, "0,35");
}

TEST_F(Menu, MaximumChangesNothingOfTheGameInProgress) {
    starte();
    lege(2, 5);
    board.answerInput("3");
    puzzle.MMax();
    EXPECT_EQ(board.ergebnisCaption(), "15");
    EXPECT_EQ(captions(), (Strings{"(", "2", "+", "3", ")", "*", "(", "4", "-", "1", ")"}));
    EXPECT_EQ(puzzle.stand().Platz[2], 5);
    // Slot 5 starts at 120 + 720 * 5 = 3720, so the placed tile has not moved.
    EXPECT_EQ(board.atomLeft(2), 120 + 720 * 5);
    EXPECT_EQ(zufall.reseeds(), 1) << "no new puzzle";
    // The next puzzle uses it: a draw of 0 gives -3.
    neuesSpiel({{-3, 3, 1, 2}, "+++", {0, 5}, {4, 10}});
    // With a magnitude of 10 the same draw of 0 would have given -10.
    EXPECT_EQ(puzzle.stand().Raetsel.STerm(), "((-3)+3)+(1+2)");
}

TEST_F(Menu, DecimalPlacesStartANewGameEvenWhenUnchanged) {
    starte();
    EXPECT_EQ(board.stellenChecked(), 0) << "the menu marks the decimal places from the start";
    ASSERT_TRUE(teste({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    lege(0, 0);
    const std::string titel = board.caption();
    // Each setting is chosen twice, so the second choice changes nothing and must still deal a new
    // puzzle. The first pass leaves a solved game, the later ones abandon a running game.
    for (const bool eins : {false, false, true, true}) {
        SCOPED_TRACE(eins);
        lege(3, 4);
        // The draws of the attempt must be queued before those of the dealing, as they are used up
        // in that order.
        skript::versuch(zufall, skript::Beispiel);
        skript::austeilen(zufall, skript::Reihenfolge);
        const int reseeds = zufall.reseeds();
        eins ? puzzle.M1() : puzzle.M0();
        EXPECT_EQ(puzzle.stand().Stellen, eins ? 1 : 0);
        EXPECT_EQ(board.stellenChecked(), eins ? 1 : 0);
        EXPECT_EQ(zufall.reseeds(), reseeds + 1);
        EXPECT_EQ(puzzle.stand().Platz[3], -1);
        EXPECT_TRUE(board.atomEnabled(3));
        EXPECT_EQ(board.caption(), titel) << "the abandoned game is not counted";
    }
    // The one game counted is the one solved before the loop.
    EXPECT_EQ(puzzle.stand().Spiele, 1);
}

TEST_F(Menu, InfoNamesTheAuthor) {
    starte();
    puzzle.MInfo();
    EXPECT_EQ(board.messages(),
              (std::vector<BoardModel::Meldung>{
                  {"Quirlex Ver. 1.0. Autor: Quirlex. Email: quirlex@example.org.", "Quirlex"}}));
}

// A tile is in a slot when the command comes, so a game in progress brings up neither a message
// nor an input box.
TEST_F(Menu, EndClosesTheWindowAtOnce) {
    starte();
    lege(1, 1);
    puzzle.MEnde();
    EXPECT_TRUE(board.closed());
    EXPECT_TRUE(board.messages().empty());
    EXPECT_TRUE(board.inputs().empty());
}

} // namespace
} // namespace quirlex
