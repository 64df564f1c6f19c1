// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quirlex {
namespace {

using Strings = std::vector<std::string>;

const char* const Ungueltig = "Der Term ist nicht gültig!";
const char* const Falsch = "Leider ist der eingegebene Term nicht richtig.";
const char* const Geloest = "Gratulation! Du hast das Rätsel gelöst!";
const char* const DreiVersuche = "Das waren drei Versuche. Hier kommt die Lösung.";

// Rows of the example (2+3)*(4-1) dealt in slot order: tile i shows piece i.
constexpr std::array<int, 11> Loesung{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::array<int, 11> PlusGetauscht{0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10};   // (3+2)*(4-1)
constexpr std::array<int, 11> MalGetauscht{6, 7, 8, 9, 10, 5, 0, 1, 2, 3, 4};    // (4-1)*(2+3)
constexpr std::array<int, 11> WertFalsch{0, 1, 2, 3, 4, 5, 6, 9, 8, 7, 10};      // (2+3)*(1-4)
constexpr std::array<int, 11> Ungueltige{1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10};      // 2(+3)*(4-1)
constexpr std::array<int, 11> ZahlenVerbunden{0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10}; // (23+)...

using Check = GameFixture;

void erwarteSpielende(const BoardModel& board) {
    for (int i = 0; i < 11; ++i) {
        EXPECT_FALSE(board.atomEnabled(i)) << i;
    }
    EXPECT_FALSE(board.ergebnisEnabled());
    EXPECT_FALSE(board.mTestEnabled());
}

TEST(CheckRows, AnyRowWithTheTargetValueSolves) {
    for (const auto& reihe : {Loesung, PlusGetauscht, MalGetauscht}) {
        Spiel spiel;
        spiel.starte();
        ASSERT_TRUE(spiel.teste(reihe));
        EXPECT_EQ(spiel.board.messages(), (std::vector<BoardModel::Meldung>{{Geloest, "Quirlex"}}));
        EXPECT_EQ(spiel.puzzle.stand().Geloest, 1);
        erwarteSpielende(spiel.board);
    }
}

TEST_F(Check, TheFirstSolvedGameSetsTheCaption) {
    starte();
    ASSERT_TRUE(teste(Loesung));
    EXPECT_EQ(board.caption(), "Quirlex 1 Spiel(e) davon 1 gelöst.");
    EXPECT_EQ(puzzle.stand().Spiele, 1);
    EXPECT_EQ(puzzle.stand().Geloest, 1);
    EXPECT_EQ(puzzle.stand().Versuche, 0);
    // The tiles keep their places and texts.
    EXPECT_EQ(captions(), (Strings{"(", "2", "+", "3", ")", "*", "(", "4", "-", "1", ")"}));
    EXPECT_EQ(board.atomLeft(10), 120 + 720 * 10);
}

TEST_F(Check, TwoFailuresThenASolve) {
    starte();
    ASSERT_TRUE(teste(WertFalsch));
    EXPECT_EQ(board.caption(), "Quirlex");
    EXPECT_TRUE(board.ergebnisEnabled()) << "the player may try again";
    ASSERT_TRUE(teste(Ungueltige));
    EXPECT_EQ(board.caption(), "Quirlex");
    EXPECT_EQ(puzzle.stand().Versuche, 2);
    ASSERT_TRUE(teste(PlusGetauscht));
    EXPECT_EQ(texte(), (Strings{Falsch, Ungueltig, Geloest}));
    EXPECT_EQ(board.caption(), "Quirlex 1 Spiel(e) davon 1 gelöst.");
    EXPECT_EQ(puzzle.stand().Versuche, 2);
    EXPECT_EQ(reihe()[1], "3") << "no solution is shown";
    erwarteSpielende(board);
}

TEST(CheckRows, TheThirdFailureInAnyMixShowsTheSolution) {
    struct Fall {
        const char* was;
        std::array<std::array<int, 11>, 3> reihen;
        Strings meldungen;
    } const faelle[] = {
        {"wrong, wrong, wrong", {WertFalsch, WertFalsch, WertFalsch}, {Falsch, Falsch, Falsch}},
        {"invalid three times",
         {Ungueltige, ZahlenVerbunden, Ungueltige},
         {Ungueltig, Ungueltig, Ungueltig}},
        {"invalid, wrong, invalid",
         {Ungueltige, WertFalsch, ZahlenVerbunden},
         {Ungueltig, Falsch, Ungueltig}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Spiel spiel;
        spiel.starte();
        for (const auto& reihe : f.reihen) {
            ASSERT_TRUE(spiel.teste(reihe));
        }
        Strings erwartet = f.meldungen;
        erwartet.push_back(DreiVersuche);
        EXPECT_EQ(spiel.texte(), erwartet);
        for (const auto& m : spiel.board.messages()) {
            EXPECT_EQ(m.titel, "Quirlex");
        }
        // The tile in slot s now shows piece s, whatever it showed: the row is the puzzle.
        EXPECT_EQ(spiel.reihe(), (Strings{"(", "2", "+", "3", ")", "*", "(", "4", "-", "1", ")"}));
        EXPECT_EQ(spiel.board.caption(), "Quirlex 1 Spiel(e) davon 0 gelöst.");
        EXPECT_EQ(spiel.puzzle.stand().Versuche, 3);
        EXPECT_EQ(spiel.puzzle.stand().Geloest, 0);
        erwarteSpielende(spiel.board);
    }
}

TEST_F(Check, TheRevealShowsANegativeNumberOnOneTile) {
    starte({{-2, 3, 4, 1}, "+*-", {0, 5}, {4, 10}});
    // (3+(-2))*(4-1) is right; 3-(-2) and 4+1 are not.
    const std::array<int, 11> falsch{0, 1, 8, 3, 4, 5, 6, 7, 2, 9, 10}; // ((-2)-3)*(4+1)
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(teste(falsch));
    }
    EXPECT_EQ(reihe(), (Strings{"(", "(-2)", "+", "3", ")", "*", "(", "4", "-", "1", ")"}));
    EXPECT_EQ(puzzle.stand().Raetsel.STerm(), "((-2)+3)*(4-1)");
}

TEST_F(Check, AnEndedGameTakesNoFurtherTest) {
    starte();
    ASSERT_TRUE(teste(Loesung));
    const auto meldungen = board.messages().size();
    EXPECT_FALSE(board.clickErgebnis());
    EXPECT_FALSE(board.chooseMTest());
    puzzle.TermTesten();
    board.clickAtom(4);
    EXPECT_EQ(board.messages().size(), meldungen);
    EXPECT_EQ(puzzle.stand().Spiele, 1);
    EXPECT_EQ(puzzle.stand().Geloest, 1);
    EXPECT_EQ(puzzle.stand().Platz[4], 4) << "a disabled tile cannot be dragged";
}

TEST_F(Check, TheMenuCommandTestsLikeAClick) {
    starte();
    lege(WertFalsch);
    ASSERT_TRUE(board.chooseMTest());
    EXPECT_EQ(texte(), (Strings{Falsch}));
    EXPECT_EQ(puzzle.stand().Versuche, 1);
}

TEST_F(Check, TheCountersKeepCountingPast32767) {
    starte();
    constexpr int Spiele = 32770;
    for (int n = 1; n < Spiele; ++n) {
        lege(Loesung);
        ASSERT_TRUE(board.clickErgebnis());
        neuesSpiel();
    }
    lege(Loesung);
    ASSERT_TRUE(board.clickErgebnis());
    EXPECT_EQ(board.caption(), "Quirlex 32770 Spiel(e) davon 32770 gelöst.");
}

} // namespace
} // namespace quirlex
