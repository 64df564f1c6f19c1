// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quirlex {
namespace {

using Strings = std::vector<std::string>;

// The fixed sentences of the message boxes. The first two open a two-line box built by zweizeilig;
// the other two each stand alone in a box.
const char* const Ungueltig = "Der Term ist nicht gültig!";
const char* const Falsch = "Leider ist der eingegebene Term nicht richtig.";
const char* const Geloest = "Gratulation! Du hast das Rätsel gelöst!";
const char* const DreiVersuche = "Das waren drei Versuche. Hier kommt die Lösung.";

// Rows of the example (2+3)*(4-1) dealt in slot order: tile i shows piece i.
constexpr std::array<int, 11> Loesung{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// The index is the slot and the entry the tile laid there: slot 1 gets tile 3, which shows "3".
// The value stays 5*3 = 15.
constexpr std::array<int, 11> PlusGetauscht{0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10};   // (3+2)*(4-1)
constexpr std::array<int, 11> MalGetauscht{6, 7, 8, 9, 10, 5, 0, 1, 2, 3, 4};    // (4-1)*(2+3)
// Swapping tiles 7 and 9 keeps the term valid but gives 5*(-3) = -15.
constexpr std::array<int, 11> WertFalsch{0, 1, 2, 3, 4, 5, 6, 9, 8, 7, 10};      // (2+3)*(1-4)
// Two pairs are wrong here, "2(" and "(+"; the left one is reported.
constexpr std::array<int, 11> Ungueltige{1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10};      // 2(+3)*(4-1)
// The captions are joined without gaps, so "2" and "3" read as the number 23 and the fault is the
// "+" before ")".
constexpr std::array<int, 11> ZahlenVerbunden{0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10}; // (23+)...

using Check = GameFixture;

// The box of a failed test: the game's sentence, then the row's value or what is wrong with
// it and the tries left.
std::string zweizeilig(const char* satz, const std::string& zeile) {
    // The third failed test has no tries left to announce, so its zeile is the bare sentence.
    return std::string(satz) + "\n" + zeile;
}

// Each row is the first test of a game of (2+3)*(4-1), dealt in slot order.
TEST(CheckRows, TheBoxOfAFailedTestSaysWhatTheRowIsWorthOrWhyItIsNoTerm) {
    // Several rows break more than one rule, and the expected line fixes which one wins.
    // ")2+3(*(4-1)" also lacks an operator between "3" and "(", but the bracket order is checked
    // first; "(2+3)(4-1)*" also ends in an operator, but neighbours are checked before the ends.
    struct Fall {
        const char* reihe; // the row as it reads
        std::array<int, 11> kacheln;
        const char* satz;
        const char* zeile;
    } const faelle[] = {
        {"(2+3)*(1-4)", WertFalsch, Falsch, "Dein Term ergibt -15. Noch 2 Versuche."},
        {"(2-3)*(4+1)",
         {0, 1, 8, 3, 4, 5, 6, 7, 2, 9, 10},
         Falsch,
         "Dein Term ergibt -5. Noch 2 Versuche."},
        {"(23+)*(4-1)", ZahlenVerbunden, Ungueltig,
         "Direkt vor einer schließenden Klammer steht ein Rechenzeichen. Noch 2 Versuche."},
        {"2(+3)*(4-1)", Ungueltige, Ungueltig,
         "Zwischen „2“ und „(“ fehlt ein Rechenzeichen. Noch 2 Versuche."},
        {"(2+3)(4-1)*",
         {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 5},
         Ungueltig,
         "Zwischen „)“ und „(“ fehlt ein Rechenzeichen. Noch 2 Versuche."},
        {"(2+*3)(4-1)",
         {0, 1, 2, 5, 3, 4, 6, 7, 8, 9, 10},
         Ungueltig,
         "Zwei Rechenzeichen stehen nebeneinander. Noch 2 Versuche."},
        {")2+3(*(4-1)",
         {4, 1, 2, 3, 0, 5, 6, 7, 8, 9, 10},
         Ungueltig,
         "Eine Klammer wird geschlossen, die nicht offen ist. Noch 2 Versuche."},
        {"()2+3*(4-1)",
         {0, 4, 1, 2, 3, 5, 6, 7, 8, 9, 10},
         Ungueltig,
         "In einem Klammerpaar steht nichts. Noch 2 Versuche."},
        {"(+23)*(4-1)",
         {0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10},
         Ungueltig,
         "Direkt nach einer öffnenden Klammer steht ein Rechenzeichen. Noch 2 Versuche."},
        {"+(23)*(4-1)",
         {2, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10},
         Ungueltig,
         "Der Term beginnt mit einem Rechenzeichen. Noch 2 Versuche."},
        {"(23)*(4-1)+",
         {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 2},
         Ungueltig,
         "Der Term endet mit einem Rechenzeichen. Noch 2 Versuche."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.reihe);
        // A fresh game for each row keeps it the first test, hence "Noch 2 Versuche" throughout.
        Spiel spiel;
        spiel.starte();
        ASSERT_TRUE(spiel.teste(f.kacheln));
        ASSERT_EQ(spiel.puzzle.stand().Versuche, 1);
        EXPECT_EQ(spiel.texte(), (Strings{zweizeilig(f.satz, f.zeile)}));
    }
}

// Tiles of one decimal place side by side read as a text with two commas.
TEST(CheckRows, ANumberTextThatIsNoNumberIsQuoted) {
    Spiel spiel;
    spiel.starte();
    skript::versuch(spiel.zufall, {{2.9f, 1.6f, 1.2f, 0.1f}, "---", {0, 5}, {4, 8}});
    skript::austeilen(spiel.zufall, skript::Reihenfolge);
    // The numbers and the deal have to be scripted before M1, which starts the game that uses
    // them.
    spiel.puzzle.M1();
    // The tile numbers below hold only for this puzzle, so a different one must stop the test.
    ASSERT_EQ(spiel.puzzle.stand().Raetsel.STerm(), "(2,9-1,6)-(1,2)-0,1");
    // (2,91,6-)-(1,2)-0,1
    ASSERT_TRUE(spiel.teste({0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10}));
    // The row also has "-" right before ")", but a token that is no number is reported before any
    // pair of neighbours.
    EXPECT_EQ(spiel.texte(),
              (Strings{zweizeilig(Ungueltig, "„2,91,6“ ist keine Zahl. Noch 2 Versuche.")}));
}

// The same state follows a solve and a third failure: no tile can be moved, and neither the click
// nor the menu command can start a test.
void erwarteSpielende(const BoardModel& board) {
    for (int i = 0; i < 11; ++i) {
        EXPECT_FALSE(board.atomEnabled(i)) << i;
    }
    EXPECT_FALSE(board.ergebnisEnabled());
    EXPECT_FALSE(board.mTestEnabled());
}

TEST(CheckRows, AnyRowWithTheTargetValueSolves) {
    // All three are worth 15 in different arrangements, so the value decides and not the order of
    // the pieces.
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
    // Read out, the brackets and the point would be punctuation.
    EXPECT_EQ(board.captionSpoken(), "Quirlex, 1 Spiel, davon 1 gelöst");
    EXPECT_EQ(puzzle.stand().Spiele, 1);
    EXPECT_EQ(puzzle.stand().Geloest, 1);
    // Versuche counts failed tests, so a solve at the first go leaves it at 0.
    EXPECT_EQ(puzzle.stand().Versuche, 0);
    // The tiles keep their places and texts.
    EXPECT_EQ(captions(), (Strings{"(", "2", "+", "3", ")", "*", "(", "4", "-", "1", ")"}));
    // Slot 10 lies at 7320, whereas the tile starts at 840 + 7200 = 8040, so a tile sent home
    // would be noticed.
    EXPECT_EQ(board.atomLeft(10), 120 + 720 * 10);
}

TEST_F(Check, TwoFailuresThenASolve) {
    starte();
    ASSERT_TRUE(teste(WertFalsch));
    // The caption changes when a game ends, and one failure does not end it.
    EXPECT_EQ(board.caption(), "Quirlex");
    EXPECT_TRUE(board.ergebnisEnabled()) << "the player may try again";
    ASSERT_TRUE(teste(Ungueltige));
    EXPECT_EQ(board.caption(), "Quirlex");
    EXPECT_EQ(puzzle.stand().Versuche, 2);
    ASSERT_TRUE(teste(PlusGetauscht));
    EXPECT_EQ(texte(),
              (Strings{zweizeilig(Falsch, "Dein Term ergibt -15. Noch 2 Versuche."),
                       zweizeilig(Ungueltig,
                                  "Zwischen „2“ und „(“ fehlt ein Rechenzeichen. Noch 1 Versuch."),
                       Geloest}));
    EXPECT_EQ(board.caption(), "Quirlex 1 Spiel(e) davon 1 gelöst.");
    EXPECT_EQ(puzzle.stand().Versuche, 2);
    // Slot 1 holds "3" in the player's row but "2" in the solution, so this slot tells the two
    // apart.
    EXPECT_EQ(reihe()[1], "3") << "no solution is shown";
    erwarteSpielende(board);
}

TEST(CheckRows, TheThirdFailureInAnyMixShowsTheSolution) {
    // These sentences carry no count of tries; the cases add "Noch 2 Versuche.", then "Noch 1
    // Versuch." and nothing for the third.
    const std::string falsch = "Dein Term ergibt -15.";
    const std::string ungueltig = "Zwischen „2“ und „(“ fehlt ein Rechenzeichen.";
    const std::string verbunden = "Direkt vor einer schließenden Klammer steht ein Rechenzeichen.";
    struct Fall {
        const char* was;
        std::array<std::array<int, 11>, 3> reihen;
        Strings meldungen;
    } const faelle[] = {
        {"wrong, wrong, wrong",
         {WertFalsch, WertFalsch, WertFalsch},
         {zweizeilig(Falsch, falsch + " Noch 2 Versuche."),
          zweizeilig(Falsch, falsch + " Noch 1 Versuch."), zweizeilig(Falsch, falsch)}},
        {"invalid three times",
         {Ungueltige, ZahlenVerbunden, Ungueltige},
         {zweizeilig(Ungueltig, ungueltig + " Noch 2 Versuche."),
          zweizeilig(Ungueltig, verbunden + " Noch 1 Versuch."), zweizeilig(Ungueltig, ungueltig)}},
        {"invalid, wrong, invalid",
         {Ungueltige, WertFalsch, ZahlenVerbunden},
         {zweizeilig(Ungueltig, ungueltig + " Noch 2 Versuche."),
          zweizeilig(Falsch, falsch + " Noch 1 Versuch."), zweizeilig(Ungueltig, verbunden)}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Spiel spiel;
        spiel.starte();
        for (const auto& reihe : f.reihen) {
            ASSERT_TRUE(spiel.teste(reihe));
        }
        // Four boxes are expected: one per failed test, then the sentence that announces the
        // solution. The copy is needed because the cases are const.
        Strings erwartet = f.meldungen;
        erwartet.push_back(DreiVersuche);
        EXPECT_EQ(spiel.texte(), erwartet);
        for (const auto& m : spiel.board.messages()) {
            EXPECT_EQ(m.titel, "Quirlex");
        }
        // The tile in slot s now shows piece s, whatever it showed: the row is the puzzle.
        EXPECT_EQ(spiel.reihe(), (Strings{"(", "2", "+", "3", ")", "*", "(", "4", "-", "1", ")"}));
        // A lost game counts as played but not as solved.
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
    // Each time the row is worth (-5)*5 = -25 against the target 1*3 = 3.
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(teste(falsch));
    }
    // The brackets around -2 belong to the number's own tile, so the row still has eleven pieces.
    EXPECT_EQ(reihe(), (Strings{"(", "(-2)", "+", "3", ")", "*", "(", "4", "-", "1", ")"}));
    EXPECT_EQ(puzzle.stand().Raetsel.STerm(), "((-2)+3)*(4-1)");
}

TEST_F(Check, AnEndedGameTakesNoFurtherTest) {
    starte();
    ASSERT_TRUE(teste(Loesung));
    const auto meldungen = board.messages().size();
    EXPECT_FALSE(board.clickErgebnis());
    EXPECT_FALSE(board.chooseMTest());
    // A direct call goes past the disabled controls, so the game itself has to refuse it.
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
    EXPECT_EQ(texte(), (Strings{zweizeilig(Falsch, "Dein Term ergibt -15. Noch 2 Versuche.")}));
    EXPECT_EQ(puzzle.stand().Versuche, 1);
}

TEST_F(Check, TheCountersKeepCountingPast32767) {
    starte();
    constexpr int Spiele = 32770;
    // The loop plays 32769 games and opens a new one after each. The last game is tested below
    // with none opened after it, which brings the count to 32770, past the largest signed 16-bit
    // number.
    for (int n = 1; n < Spiele; ++n) {
        lege(Loesung);
        ASSERT_TRUE(board.clickErgebnis());
        neuesSpiel();
    }
    lege(Loesung);
    ASSERT_TRUE(board.clickErgebnis());
    EXPECT_EQ(board.caption(), "Quirlex 32770 Spiel(e) davon 32770 gelöst.");
    // The spoken form takes the plural here and "1 Spiel" for a single game, while the visible
    // caption has "Spiel(e)" for both.
    EXPECT_EQ(board.captionSpoken(), "Quirlex, 32770 Spiele, davon 32770 gelöst");
}

} // namespace
} // namespace quirlex
