// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace quirlex {
namespace {

// The stored texts come from a file anyone can edit.
TEST(Einstellungen, ReadsStoredTextsLikeAnswersAndFallsBackOnEveryOtherValue) {
    struct Fall {
        const char* was;
        // The two texts are judged separately: "NaN" with "1" falls back to 10 but keeps the one
        // place, and "5" with "7" keeps 5 but falls back to 0 places.
        std::string maxBetrag;
        // A std::string, as one case is a lone NUL byte; read through a char pointer it would be
        // the same as nothing stored.
        std::string stellen;
        Einstellungen erwartet;
    } const faelle[] = {
        {"as the game writes them", "2,5", "1", {2.5f, 1}},
        {"nothing stored", "", "", {10, 0}},
        {"a decimal point", "0.5", "0", {0.5f, 0}},
        {"surrounding spaces", " 7 ", "1", {7, 1}},
        {"zero is a magnitude", "0", "0", {0, 0}},
        {"above 10 is 10", "12", "0", {10, 0}},
        {"beyond the double range is 10", "1" + std::string(400, '0'), "0", {10, 0}},
        {"NaN", "NaN", "1", {10, 1}},
        {"an exponent", "1e999", "1", {10, 1}},
        {"infinity", "inf", "0", {10, 0}},
        {"a negative number, which the game never stores", "-3", "1", {10, 1}},
        {"a bracketed negative number", "(-3)", "1", {10, 1}},
        {"minus zero", "-0", "0", {10, 0}},
        {"text", "zehn", "eins", {10, 0}},
        {"garbage bytes", std::string("\x01\xff\xfe 3", 5), std::string("\0", 1), {10, 0}},
        {"seven places", "5", "7", {5, 0}},
        {"places as a decimal", "5", "1,0", {5, 0}},
        {"negative places", "5", "-1", {5, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Einstellungen gelesen = einstellungenAus(f.maxBetrag, f.stellen);
        EXPECT_EQ(gelesen.MaxBetrag, f.erwartet.MaxBetrag);
        EXPECT_EQ(gelesen.Stellen, f.erwartet.Stellen);
    }
}

// Only the names that the menu shows are a class; the first letter's case counts too.
TEST(Einstellungen, ReadsTheClassOnlyByItsName) {
    // The whole text must match. The length 7 keeps the NUL behind "Schwer", which a comparison
    // that stops at NUL would accept, and "3" must not be taken as the number of an enumerator.
    const std::pair<std::string, Schwierigkeit> faelle[] = {
        {"Beliebig", Schwierigkeit::Beliebig},
        {"Leicht", Schwierigkeit::Leicht},
        {"Mittel", Schwierigkeit::Mittel},
        {"Schwer", Schwierigkeit::Schwer},
        {"", Schwierigkeit::Beliebig},
        {"schwer", Schwierigkeit::Beliebig},
        {"Schwer ", Schwierigkeit::Beliebig},
        {"3", Schwierigkeit::Beliebig},
        {std::string("Schwer\0", 7), Schwierigkeit::Beliebig},
    };
    for (const auto& [text, klasse] : faelle) {
        SCOPED_TRACE(text);
        // Comparing the complete settings also shows that an unknown class leaves the 5 and the 1
        // as they were read.
        EXPECT_EQ(einstellungenAus("5", "1", text), (Einstellungen{5, 1, klasse}));
    }
}

TEST(Einstellungen, TheFirstPuzzleUsesTheSettingsItStartsWith) {
    Spiel spiel;
    // Numbers within 2,5, with one decimal place.
    skript::versuch(spiel.zufall, {{-2.5f, 1, 2, 0.5f}, "+*-", {0, 5}, {4, 10}}, 2.5f);
    // Queued after the draws for the puzzle and before Start, which uses up both: first the
    // puzzle, then the deal.
    skript::austeilen(spiel.zufall, skript::Reihenfolge);
    spiel.puzzle.Start({2.5f, 1});
    EXPECT_EQ(spiel.puzzle.stand().MaxBetrag, 2.5f);
    EXPECT_EQ(spiel.puzzle.stand().Stellen, 1);
    EXPECT_EQ(spiel.puzzle.stand().Raetsel.STerm(), "((-2,5)+1)*(2-0,5)");
    EXPECT_TRUE(spiel.board.savedSettings().empty()) << "reading them is no change";
}

TEST(Einstellungen, EveryChoiceOfTheMenuIsSaved) {
    Spiel spiel;
    // Assigned to the existing member, because the puzzle was given this very object when the
    // Spiel was built.
    spiel.zufall = ScriptedRandomSource(7);
    spiel.puzzle.Start();
    // Answers wait in a queue. The first MMax meets "x", which is no number, and goes on to "2.5";
    // only the accepted value is saved.
    spiel.board.answerInput("x");
    spiel.board.answerInput("2.5");
    spiel.puzzle.MMax();
    spiel.puzzle.M1();
    spiel.puzzle.MNeu();
    spiel.puzzle.M0();
    spiel.board.answerInput("12");
    spiel.puzzle.MMax();
    // The list is compared as a whole, so its four entries also prove that MNeu saves nothing. The
    // last answer, 12, is stored as 10.
    EXPECT_EQ(spiel.board.savedSettings(),
              (std::vector<Einstellungen>{{2.5f, 0}, {2.5f, 1}, {2.5f, 0}, {10, 0}}));
}

} // namespace
} // namespace quirlex
