// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Schwierigkeit.h"

#include "GameFixture.h"
#include "puzzle/Raetselmacher.h"
#include "puzzle/Tagesraetsel.h"
#include "solver/Gewinnanteil.h"
#include "solver/Loeser.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace quirlex {
namespace {

Reihenzahl zaehlen(const Raetselinhalt& inhalt) {
    Term term;
    term.STerm(inhalt.term());
    return ReihenZaehlen(inhalt.teile, term);
}

// Each limit belongs to the easier class; one winning row in a million more or less
// crosses it.
TEST(Schwierigkeit, TheLimitsOfEachNumberOfPlaces) {
    struct Fall {
        Reihenzahl zahl;
        int stellen;
        Schwierigkeit klasse;
    };
    const Fall faelle[] = {
        {{1'000'000, 40'999}, 0, Schwierigkeit::Schwer},
        {{1'000'000, 41'000}, 0, Schwierigkeit::Mittel},
        {{1'000'000, 125'999}, 0, Schwierigkeit::Mittel},
        {{1'000'000, 126'000}, 0, Schwierigkeit::Leicht},
        {{1'000'000, 30'999}, 1, Schwierigkeit::Schwer},
        {{1'000'000, 31'000}, 1, Schwierigkeit::Mittel},
        {{1'000'000, 115'999}, 1, Schwierigkeit::Mittel},
        {{1'000'000, 116'000}, 1, Schwierigkeit::Leicht},
        {{60, 7}, 1, Schwierigkeit::Leicht}, // 7/60, where many puzzles with one place lie
        {{10, 10}, 0, Schwierigkeit::Leicht},
        {{4000, 1}, 0, Schwierigkeit::Schwer},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.zahl.richtig) + "/" + std::to_string(f.zahl.gueltig));
        EXPECT_EQ(klasseVon(f.zahl, f.stellen), f.klasse);
    }
}

// "Beliebig" makes each class about a third of the time (the shares bunch, so a quarter
// to nine twentieths).
TEST(Schwierigkeit, EachClassHoldsAboutAThirdOfBeliebig) {
    for (const std::int16_t stellen : {0, 1}) {
        SCOPED_TRACE(stellen);
        TagesZufall zufall(static_cast<std::uint64_t>(stellen) + 40);
        std::array<int, 4> anzahl{};
        constexpr int Raetsel = 500;
        for (int n = 0; n < Raetsel; ++n) {
            ++anzahl[static_cast<std::size_t>(
                klasseVon(zaehlen(RaetselMachen(zufall, {10, stellen})), stellen))];
        }
        EXPECT_EQ(anzahl[0], 0);
        for (std::size_t k = 1; k < anzahl.size(); ++k) {
            EXPECT_GT(anzahl[k], Raetsel / 4) << schwierigkeitName(static_cast<Schwierigkeit>(k));
            EXPECT_LT(anzahl[k], Raetsel * 9 / 20)
                << schwierigkeitName(static_cast<Schwierigkeit>(k));
        }
    }
}

// Asked for a class, generation keeps only puzzles of it.
TEST(Schwierigkeit, GenerationKeepsToTheClassAskedFor) {
    for (const std::int16_t stellen : {0, 1}) {
        SCOPED_TRACE(stellen);
        TagesZufall zufall(static_cast<std::uint64_t>(stellen) + 50);
        for (const Schwierigkeit klasse :
             {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer}) {
            for (int n = 0; n < 8; ++n) {
                EXPECT_EQ(klasseVon(zaehlen(RaetselMachen(zufall, {10, stellen, klasse})), stellen),
                          klasse);
            }
        }
    }
}

// A setting that leaves a class empty used to make generation loop for ever: with
// MaxBetrag 0 every valid row wins, so no puzzle is Mittel or Schwer. Now the nearest class
// that turns up is dealt, and the class reported is the puzzle's own.
TEST(Schwierigkeit, AClassThatTheSettingsLeaveEmptyGivesTheNearestOne) {
    struct Fall {
        Vorgaben vorgaben;
        Schwierigkeit klasse;
    };
    const Fall faelle[] = {
        {{0, 0, Schwierigkeit::Schwer}, Schwierigkeit::Leicht},
        {{0, 0, Schwierigkeit::Mittel}, Schwierigkeit::Leicht},
        {{0, 1, Schwierigkeit::Schwer}, Schwierigkeit::Leicht},
        {{0.4F, 0, Schwierigkeit::Mittel}, Schwierigkeit::Leicht}, // every number rounds to 0
        {{0, 0, Schwierigkeit::Leicht}, Schwierigkeit::Leicht},
        {{10, 0, Schwierigkeit::Schwer}, Schwierigkeit::Schwer},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(schwierigkeitName(f.vorgaben.schwierigkeit)) + " with " +
                     std::to_string(f.vorgaben.MaxBetrag));
        TagesZufall zufall(60);
        Gewinnanteil gewinnanteil;
        Term term;
        const GemachtesRaetsel gemacht = RaetselMachen(zufall, f.vorgaben, gewinnanteil, term);
        EXPECT_EQ(gemacht.klasse, f.klasse);
        EXPECT_EQ(klasseVon(zaehlen(gemacht.inhalt), f.vorgaben.Stellen), f.klasse);
        EXPECT_EQ(term.STerm(), gemacht.inhalt.term());
    }
}

// The fallback order, nearest first.
TEST(Schwierigkeit, TheNearestClassesComeInOrder) {
    using S = Schwierigkeit;
    EXPECT_EQ(naechsteKlassen(S::Schwer), (std::array<S, 2>{S::Mittel, S::Leicht}));
    EXPECT_EQ(naechsteKlassen(S::Mittel), (std::array<S, 2>{S::Leicht, S::Schwer}));
    EXPECT_EQ(naechsteKlassen(S::Leicht), (std::array<S, 2>{S::Mittel, S::Schwer}));
}

using SchwierigkeitMenu = GameFixture;

// Settings saved from the menus that once hung every later start: the game starts, deals
// an easy puzzle and says so once for those settings, and again for other ones.
TEST_F(SchwierigkeitMenu, AnEmptyClassIsSaidOncePerSetting) {
    zufall = ScriptedRandomSource(5);
    puzzle.Start({0, 0, Schwierigkeit::Schwer});
    const std::string schwer = "Mit dem Maximum 0 und 0 Dezimalstellen fand Quirlex kein Rätsel "
                               "der Schwierigkeit „Schwer“. Dieses Rätsel ist „Leicht“.";
    ASSERT_EQ(board.messages().size(), 1U);
    EXPECT_EQ(board.messages()[0].text, schwer);
    EXPECT_EQ(board.messages()[0].titel, "Quirlex");
    EXPECT_EQ(puzzle.stand().Raetsel.Wert(), 0);
    puzzle.MNeu();
    puzzle.MNeu();
    EXPECT_EQ(board.messages().size(), 1U);

    puzzle.MSchwierigkeit(Schwierigkeit::Mittel);
    puzzle.M1();
    ASSERT_EQ(board.messages().size(), 2U);
    EXPECT_EQ(board.messages()[1].text,
              "Mit dem Maximum 0 und 1 Dezimalstelle fand Quirlex kein Rätsel der "
              "Schwierigkeit „Mittel“. Dieses Rätsel ist „Leicht“.");
    puzzle.MSchwierigkeit(Schwierigkeit::Leicht);
    puzzle.MNeu();
    EXPECT_EQ(board.messages().size(), 2U) << "Leicht is there";
}

// The class is marked in the menu and kept; it shapes the next puzzle, not the current one.
TEST_F(SchwierigkeitMenu, TheChoiceTakesEffectWithTheNextPuzzle) {
    zufall = ScriptedRandomSource(3);
    puzzle.Start({7, 1, Schwierigkeit::Mittel});
    EXPECT_EQ(board.schwierigkeitChecked(), Schwierigkeit::Mittel);
    EXPECT_EQ(klasseVon(zaehlen(puzzle.inhalt()), 1), Schwierigkeit::Mittel);

    const Raetselinhalt vorher = puzzle.inhalt();
    const int reseeds = zufall.reseeds();
    puzzle.MSchwierigkeit(Schwierigkeit::Schwer);
    EXPECT_EQ(board.schwierigkeitChecked(), Schwierigkeit::Schwer);
    EXPECT_EQ(puzzle.inhalt(), vorher);
    EXPECT_EQ(zufall.reseeds(), reseeds) << "no new puzzle";
    EXPECT_EQ(board.savedSettings(), (std::vector<Einstellungen>{{7, 1, Schwierigkeit::Schwer}}));
    for (int n = 0; n < 5; ++n) {
        puzzle.MNeu();
        EXPECT_EQ(klasseVon(zaehlen(puzzle.inhalt()), 1), Schwierigkeit::Schwer);
    }
}

} // namespace
} // namespace quirlex
