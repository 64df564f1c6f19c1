// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "solver/Loeser.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace quirlex {
namespace {

using namespace std::chrono_literals;

// Rows of the example (2+3)*(4-1) dealt in slot order: tile i shows piece i.
constexpr std::array<int, 11> Loesung{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Tiles 1 and 3 trade slots. The value stays 15, so the row wins although it is not the puzzle's
// own term.
constexpr std::array<int, 11> PlusGetauscht{0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10}; // (3+2)*(4-1)
// Tiles 7 and 9 trade slots, which makes 5 * (1 - 4) = -15: a well-formed row that fails the test
// and uses up an attempt.
constexpr std::array<int, 11> WertFalsch{0, 1, 2, 3, 4, 5, 6, 9, 8, 7, 10};    // (2+3)*(1-4)

// The pieces in reading order, the form in which the solver takes them.
const Reihe RaetselReihe = {"(", "2", "+", "3", ")", "*", "(", "4", "-", "1", ")"};

using Journal = GameFixture;

// Two clocks are moved separately: the steady one gives the playing time, 50 + 33 = 83 seconds,
// and the wall clock gives the end time 14:02. The failed test counts as well as the winning one,
// which makes two.
TEST_F(Journal, ASolvedGameIsRecordedWithItsTestsHintsAndTime) {
    starte();
    EXPECT_TRUE(board.recordedGames().empty());
    uhr.stetig += 50;
    ASSERT_TRUE(teste(WertFalsch));
    ASSERT_TRUE(board.chooseTipp()); // a wrong tile home
    ASSERT_TRUE(board.chooseTipp()); // the right one into its slot
    uhr.stetig += 33;
    uhr.jetzt.minute = 2;
    ASSERT_TRUE(teste(Loesung));
    ASSERT_EQ(board.recordedGames().size(), 1U);
    const Spielbericht& bericht = board.recordedGames()[0];
    EXPECT_EQ(bericht.ende, (Ortszeit{2026y / 12 / 21, 14, 2, 0, 60}));
    // An ordinary puzzle carries no day; a date here would mark it as a daily one.
    EXPECT_EQ(bericht.tag, std::nullopt);
    EXPECT_EQ(bericht.ausgang, Ausgang::Geloest);
    EXPECT_EQ(bericht.tests, 2);
    EXPECT_EQ(bericht.tipps, 2);
    EXPECT_EQ(bericht.sekunden, 83);
}

// A game that ends is recorded before any box of its end is shown: once "Gratulation!" was
// shown first, and a kill or a logout while it was open lost the game.
TEST(JournalOrder, EveryBoxThatEndsAGameComesAfterItsRecord) {
    struct Fall {
        const char* name;
        std::vector<std::array<int, 11>> tests;
        std::vector<std::size_t> aufgezeichnet; // by box shown
    };
    const Fall faelle[] = {
        {"solved on the first test", {Loesung}, {1}},
        {"solved on the third test", {WertFalsch, WertFalsch, Loesung}, {0, 0, 1}},
        {"the solution shown", {WertFalsch, WertFalsch, WertFalsch}, {0, 0, 1, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Spiel spiel;
        spiel.starte();
        for (const auto& reihe : f.tests) {
            ASSERT_TRUE(spiel.teste(reihe));
        }
        EXPECT_EQ(spiel.board.recordedAtMessages(), f.aufgezeichnet);
        EXPECT_EQ(spiel.board.recordedGames().size(), 1U);
    }
}

TEST_F(Journal, AShownSolutionIsRecordedAfterTheThirdTestAndTheNextGameCountsAfresh) {
    starte();
    ASSERT_TRUE(board.chooseTipp());
    // The third failed test ends the game, and the report is written at that point without a
    // further command.
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(teste(WertFalsch));
    }
    ASSERT_EQ(board.recordedGames().size(), 1U);
    EXPECT_EQ(board.recordedGames()[0].ausgang, Ausgang::Gezeigt);
    EXPECT_EQ(board.recordedGames()[0].tests, 3);
    EXPECT_EQ(board.recordedGames()[0].tipps, 1);

    uhr.stetig += 600; // the ended game stays on the board for a while
    neuesSpiel();
    uhr.stetig += 12;
    ASSERT_TRUE(teste(Loesung));
    ASSERT_EQ(board.recordedGames().size(), 2U);
    EXPECT_EQ(board.recordedGames()[1].tests, 1);
    EXPECT_EQ(board.recordedGames()[1].tipps, 0);
    // The steady clock ran 612 seconds since the last game ended, but the time starts with the new
    // puzzle, so the 600 seconds of waiting are left out.
    EXPECT_EQ(board.recordedGames()[1].sekunden, 12);
}

// The game is won with a row other than the puzzle's term, so that the two marks fall on different
// lines of the list and can be told apart.
TEST_F(Journal, TheSolutionsAreOfferedOnlyOnceTheGameHasEnded) {
    starte();
    EXPECT_FALSE(board.mLoesungenEnabled());
    puzzle.MLoesungen(); // as a menu item that slipped through would call it
    EXPECT_TRUE(board.solutionLists().empty());
    ASSERT_TRUE(teste(PlusGetauscht));
    EXPECT_TRUE(board.mLoesungenEnabled());
    ASSERT_TRUE(board.chooseLoesungen());

    ASSERT_EQ(board.solutionLists().size(), 1U);
    const auto& liste = board.solutionLists()[0];
    // The expected count comes from calling the solver directly, so no number of solutions is
    // fixed here.
    const std::vector<Reihe> alle = Loesungen(RaetselReihe, puzzle.stand().Raetsel);
    ASSERT_EQ(liste.zeilen.size(), alle.size());
    EXPECT_EQ(liste.titel, std::to_string(alle.size()) + " Lösungen");
    std::vector<std::string> markiert;
    for (const Loesungszeile& zeile : liste.zeilen) {
        if (zeile.raetsel || zeile.spieler) {
            markiert.push_back(zeile.text);
        }
    }
    EXPECT_EQ(markiert, (std::vector<std::string>{"( 2 + 3 ) * ( 4 - 1 )   (Term des Rätsels)",
                                                  "( 3 + 2 ) * ( 4 - 1 )   (deine Lösung)"}));
    neuesSpiel();
    EXPECT_FALSE(board.mLoesungenEnabled());
}

// An earlier game with three tests and no hints. Its end is fixed at 20 December whatever `tag`
// says, so a daily result built from it is found by its day and not by its end time.
Spielbericht frueheresSpiel(Ausgang ausgang, std::optional<std::chrono::year_month_day> tag) {
    return {Ortszeit{2026y / 12 / 20, 9, 0, 0, 60}, "Q", tag, ausgang, 3, 0, 70};
}

TEST_F(Journal, TheStatisticsGoOnFromTheJournalAndAResetAsksFirst) {
    Statistik frueher;
    frueher.hinzufuegen(frueheresSpiel(Ausgang::Geloest, std::nullopt));
    frueher.hinzufuegen(frueheresSpiel(Ausgang::Gezeigt, std::nullopt));
    starte();
    // A game that ends before the journal is read joins its games once it is.
    ASSERT_TRUE(teste(Loesung));
    puzzle.StatistikLaden(frueher);

    board.answerStatistics(true); // "Zurücksetzen", then "Nein"
    board.answerYesNo(false);
    board.answerStatistics(true); // "Zurücksetzen", then "Ja"
    board.answerYesNo(true);
    puzzle.MStatistik();
    ASSERT_EQ(board.statisticsShown().size(), 3U);
    EXPECT_EQ(board.statisticsShown()[0].spiele, 3);
    EXPECT_EQ(board.statisticsShown()[0].imTest, (std::array<std::int64_t, 3>{1, 0, 1}));
    EXPECT_EQ(board.statisticsShown()[0].serie, 1);
    EXPECT_EQ(board.statisticsShown()[0].laengsteSerie, 1);
    EXPECT_EQ(board.statisticsShown()[1], board.statisticsShown()[0]);
    EXPECT_EQ(board.statisticsShown()[2], Kennzahlen{});
    // After each question the dialog opens on the button that asked it.
    EXPECT_EQ(board.statisticsAfterQuestion(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(board.journalResets(), 1);
    ASSERT_EQ(board.questions().size(), 2U);
    EXPECT_EQ(board.questions()[0].titel, "Statistik");
    // The caption keeps counting the run.
    EXPECT_EQ(board.caption(), "Quirlex 1 Spiel(e) davon 1 gelöst.");
}

// A reset while the journal is still being read: the earlier runs, read from the file now
// moved aside, and this run's games before the reset stay out.
TEST_F(Journal, AResetBeforeTheJournalIsReadDropsWhatItReadsLater) {
    starte();
    ASSERT_TRUE(teste(Loesung));
    board.answerStatistics(true);
    board.answerYesNo(true);
    puzzle.MStatistik();
    ASSERT_EQ(board.statisticsShown().size(), 2U);
    EXPECT_EQ(board.statisticsShown()[0].spiele, 1) << "this run's game, the only one known yet";
    Statistik frueher;
    frueher.hinzufuegen(frueheresSpiel(Ausgang::Geloest, std::nullopt));
    puzzle.StatistikLaden(frueher);
    neuesSpiel();
    ASSERT_TRUE(teste(Loesung));
    puzzle.MStatistik();
    ASSERT_EQ(board.statisticsShown().size(), 3U);
    EXPECT_EQ(board.statisticsShown()[2].spiele, 1);
}

// Confirming is not enough to clear the figures: when the journal cannot be reset, the reopened
// statistics still count the game and a message tells the player.
TEST_F(Journal, AResetThatFailsKeepsTheStatistics) {
    starte();
    ASSERT_TRUE(teste(Loesung));
    board.setResetWorks(false);
    board.answerStatistics(true);
    board.answerYesNo(true);
    puzzle.MStatistik();
    ASSERT_EQ(board.statisticsShown().size(), 2U);
    EXPECT_EQ(board.statisticsShown()[1].spiele, 1);
    EXPECT_EQ(board.messages().back().text, "Die Statistik konnte nicht zurückgesetzt werden.");
}

TEST_F(Journal, ADailyPuzzleIsRecordedWithItsDateAndItsResultCanBeShared) {
    starte();
    EXPECT_FALSE(board.mErgebnisEnabled());
    puzzle.TagesraetselSpielen(Datum{2026, 12, 21});
    EXPECT_FALSE(board.mErgebnisEnabled()) << "not before the day's puzzle has ended";
    for (int n = 0; n < 11; ++n) {
        ASSERT_TRUE(board.chooseTipp());
    }
    ASSERT_TRUE(board.chooseMTest());
    ASSERT_EQ(board.recordedGames().size(), 1U);
    const Spielbericht& bericht = board.recordedGames()[0];
    EXPECT_EQ(bericht.code, puzzle.Raetselcode());
    EXPECT_EQ(bericht.tag, 2026y / 12 / 21);
    EXPECT_EQ(bericht.tipps, 11);
    // The streak counts the earlier runs: the result is offered once they are read.
    EXPECT_FALSE(board.mErgebnisEnabled());
    puzzle.StatistikLaden(Statistik{});
    ASSERT_TRUE(board.chooseErgebnisKopieren());
    EXPECT_EQ(board.clipboardText(),
              "Quirlex Tagesrätsel 21.12.2026: gelöst im 1. Versuch, mit 11 Tipps. Serie: 1 Tag");
    // An ordinary game after it leaves the day's result to share.
    neuesSpiel();
    EXPECT_TRUE(board.mErgebnisEnabled());
}

TEST_F(Journal, TodaysDailyResultFromTheJournalCanBeShared) {
    starte();
    EXPECT_FALSE(board.mErgebnisEnabled());
    EXPECT_FALSE(board.chooseErgebnisKopieren());

    Spiel heute;
    Statistik frueher;
    frueher.hinzufuegen(frueheresSpiel(Ausgang::Geloest, 2026y / 12 / 20));
    frueher.hinzufuegen(frueheresSpiel(Ausgang::Geloest, 2026y / 12 / 21));
    heute.starte();
    EXPECT_FALSE(heute.board.mErgebnisEnabled());
    heute.puzzle.StatistikLaden(frueher);
    EXPECT_TRUE(heute.board.mErgebnisEnabled());
    ASSERT_TRUE(heute.board.chooseErgebnisKopieren());
    const std::string text =
        "Quirlex Tagesrätsel 21.12.2026: gelöst im 3. Versuch, ohne Tipp. Serie: 2 Tage";
    EXPECT_EQ(heute.board.clipboardText(), text);
    EXPECT_EQ(heute.texte(),
              (std::vector<std::string>{"Das Ergebnis ist in der Zwischenablage:\n" + text}));
    // A screen reader hears the day in words.
    ASSERT_EQ(heute.board.messages().size(), 1U);
    EXPECT_EQ(heute.board.messagesSpoken()[0],
              "Das Ergebnis ist in der Zwischenablage:\nQuirlex Tagesrätsel 21. Dezember 2026: "
              "gelöst im 3. Versuch, ohne Tipp. Serie: 2 Tage");
}

} // namespace
} // namespace quirlex
