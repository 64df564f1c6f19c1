// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScriptedRandomSource.h"
#include "game/BoardModel.h"
#include "game/Puzzle.h"
#include "game/Vorarbeiter.h"
#include "puzzle/Raetselcode.h"
#include "puzzle/Raetselmacher.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

namespace quirlex {
namespace {

constexpr unsigned Seed = 2027;
const Einstellungen Schwer{10, 1, Schwierigkeit::Schwer};

// A run as the window starts it, with what the last run left, if anything.
struct Lauf {
    explicit Lauf(const Einstellungen& einstellungen,
                  const std::optional<GemerktesRaetsel>& gemerkt = std::nullopt,
                  ScriptedRandomSource quelle = ScriptedRandomSource(Seed))
        : zufall(std::move(quelle)) {
        board.bind(puzzle);
        puzzle.ErstesRaetselVorbereiten(einstellungen, gemerkt);
        puzzle.Start(einstellungen);
    }
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    // The worker after its walk: a player's pause.
    void vorausrechnen() {
        puzzle.Vorausrechnen({});
        puzzle.vorarbeiter()->abwarten();
    }

    ScriptedRandomSource zufall;
    BoardModel board;
    Puzzle puzzle{board, zufall, Autor{}};
};

std::string codeVon(const Raetselinhalt& inhalt) {
    return RaetselcodeVon(inhalt).value();
}

TEST(GemerktesRaetsel, ARunLeavesTheNextOneThePuzzleThatItsNextGameWouldHaveBeen) {
    Lauf erster(Schwer);
    erster.vorausrechnen();
    const std::optional<GemerktesRaetsel> gemerkt = erster.puzzle.RaetselFuerDenNaechstenStart();
    ASSERT_TRUE(gemerkt);
    EXPECT_EQ(gemerkt->fuer, Schwer);
    erster.puzzle.MNeu();
    EXPECT_EQ(gemerkt->code, codeVon(erster.puzzle.inhalt()));

    // The next run deals it first, with no worker before its first frame and no draw: its
    // source has nothing to draw from.
    Lauf zweiter(Schwer, gemerkt, ScriptedRandomSource());
    EXPECT_EQ(zweiter.puzzle.vorarbeiter(), nullptr);
    EXPECT_EQ(zweiter.puzzle.inhalt(), erster.puzzle.inhalt());
    EXPECT_EQ(zweiter.board.ergebnisCaption(), erster.board.ergebnisCaption());
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(zweiter.board.atomCaption(i), erster.board.atomCaption(i)) << "tile " << i;
    }
}

// Where the puzzle left does not fit the settings, or its code does not read, the first game
// is made as it would be without it.
TEST(GemerktesRaetsel, OneForOtherSettingsOrWithoutASoundCodeIsPassedOver) {
    ScriptedRandomSource quelle(7);
    const std::string stellen1 = codeVon(RaetselMachen(quelle, {10, 1, Schwierigkeit::Schwer}));
    const std::string stellen0 = codeVon(RaetselMachen(quelle, {10, 0, Schwierigkeit::Schwer}));
    std::string falschePruefung = stellen1;
    falschePruefung.back() = falschePruefung.back() == '0' ? '1' : '0';
    const struct {
        const char* was;
        Einstellungen einstellungen;
        GemerktesRaetsel gemerkt;
    } faelle[]{
        {"made for another class", Schwer, {{10, 1, Schwierigkeit::Mittel}, stellen1}},
        {"made for another maximum", Schwer, {{5, 1, Schwierigkeit::Schwer}, stellen1}},
        {"made for other decimal places", Schwer, {{10, 0, Schwierigkeit::Schwer}, stellen1}},
        {"a code of other decimal places", Schwer, {Schwer, stellen0}},
        {"a wrong check symbol", Schwer, {Schwer, falschePruefung}},
        {"no code at all", Schwer, {Schwer, "Schwer"}},
        {"an empty code", Schwer, {Schwer, ""}},
        {"Beliebig, which makes its first puzzle at once",
         {10, 1, Schwierigkeit::Beliebig},
         {{10, 1, Schwierigkeit::Beliebig}, stellen1}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Lauf ohne(f.einstellungen);
        Lauf mit(f.einstellungen, f.gemerkt);
        EXPECT_EQ(mit.puzzle.inhalt(), ohne.puzzle.inhalt());
        mit.puzzle.MNeu();
        ohne.puzzle.MNeu();
        EXPECT_EQ(mit.puzzle.inhalt(), ohne.puzzle.inhalt()) << "the draws went on differently";
    }
}

// Only a puzzle of the class asked for is left: one of a class that stood in for an empty one
// would need its note at the next start, and "Beliebig" makes its first puzzle at once.
TEST(GemerktesRaetsel, NothingIsLeftForBeliebigOrWhereTheClassTurnedUpEmpty) {
    const struct {
        const char* was;
        Einstellungen einstellungen;
    } faelle[]{
        {"Beliebig", {10, 0, Schwierigkeit::Beliebig}},
        {"Schwer with a maximum of 0, where every puzzle is easy", {0, 0, Schwierigkeit::Schwer}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Lauf lauf(f.einstellungen);
        lauf.vorausrechnen();
        EXPECT_EQ(lauf.puzzle.RaetselFuerDenNaechstenStart(), std::nullopt);
    }
}

} // namespace
} // namespace quirlex
