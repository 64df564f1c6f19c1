// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Vorarbeiter.h"

#include "ScriptedRandomSource.h"
#include "game/BoardModel.h"
#include "game/Puzzle.h"
#include "puzzle/Raetselmacher.h"
#include "puzzle/Tagesraetsel.h"
#include "solver/Loeser.h"
#include "term/Term.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quirlex {
namespace {

constexpr unsigned Seed = 2027;
const Datum Samstag{2033, 3, 26};

// One run of the game from a seeded source, with or without the worker.
struct Lauf {
    explicit Lauf(bool mitVorarbeiter, Einstellungen einstellungen = {}) : zufall(Seed) {
        board.bind(puzzle);
        puzzle.Start(einstellungen);
        if (mitVorarbeiter) {
            puzzle.Vorausrechnen({Samstag});
        }
    }
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    // Where each tile lies: a hint moves one.
    std::array<float, 22> lagen() const {
        std::array<float, 22> lage{};
        for (int i = 0; i < 11; ++i) {
            lage[2 * i] = board.atomLeft(i);
            lage[2 * i + 1] = board.atomTop(i);
        }
        return lage;
    }

    ScriptedRandomSource zufall;
    BoardModel board;
    Puzzle puzzle{board, zufall, Autor{}};
};

enum class Zug { Neu, Null, Eins, Leicht, Mittel, Schwer, Tipp, Tag };

void ziehen(Puzzle& puzzle, Zug zug) {
    switch (zug) {
    case Zug::Neu:
        return puzzle.MNeu();
    case Zug::Null:
        return puzzle.M0();
    case Zug::Eins:
        return puzzle.M1();
    case Zug::Leicht:
        return puzzle.MSchwierigkeit(Schwierigkeit::Leicht);
    case Zug::Mittel:
        return puzzle.MSchwierigkeit(Schwierigkeit::Mittel);
    case Zug::Schwer:
        return puzzle.MSchwierigkeit(Schwierigkeit::Schwer);
    case Zug::Tipp:
        return puzzle.Tipp();
    case Zug::Tag:
        return puzzle.MTagesraetsel(Samstag);
    }
}

// A run that changes every setting the worker works ahead for, with hints between.
constexpr std::array Zuege{Zug::Tipp,   Zug::Neu,  Zug::Schwer, Zug::Neu, Zug::Tipp, Zug::Tipp,
                           Zug::Eins,   Zug::Neu,  Zug::Tipp,   Zug::Tag, Zug::Tipp, Zug::Neu,
                           Zug::Mittel, Zug::Null, Zug::Leicht, Zug::Neu, Zug::Eins, Zug::Tipp,
                           Zug::Neu,    Zug::Null, Zug::Schwer, Zug::Neu};

// Which moves wait until the worker is done, as a player's pause does; the others come
// while it walks, so they meet a job in hand or one not begun.
struct Pausen {
    const char* name;
    bool (*vor)(std::size_t zug);
};
constexpr std::array PausenArten{
    Pausen{"a pause before every move",
           [](std::size_t) {
               return true;
           }},
    Pausen{"every move during the walk",
           [](std::size_t) {
               return false;
           }},
    Pausen{"every other move during the walk",
           [](std::size_t z) {
               return z % 2 == 0;
           }},
};

TEST(Vorarbeiter, TheSameSeedGivesTheSameGamesAndHintsWithAndWithoutTheWorker) {
    for (const Pausen& pausen : PausenArten) {
        SCOPED_TRACE(pausen.name);
        Lauf ohne(false);
        Lauf mit(true);
        ASSERT_NE(mit.puzzle.vorarbeiter(), nullptr);
        for (std::size_t z = 0; z < Zuege.size(); ++z) {
            SCOPED_TRACE("move " + std::to_string(z));
            if (pausen.vor(z)) {
                mit.puzzle.vorarbeiter()->abwarten();
            }
            ziehen(ohne.puzzle, Zuege[z]);
            ziehen(mit.puzzle, Zuege[z]);
            ASSERT_EQ(mit.puzzle.inhalt(), ohne.puzzle.inhalt());
            ASSERT_EQ(mit.lagen(), ohne.lagen());
        }
        // The source itself stands where the run without the worker left it.
        EXPECT_EQ(mit.zufall.next(), ohne.zufall.next());
        EXPECT_EQ(mit.zufall.reseeds(), ohne.zufall.reseeds());
    }
}

// The window may close while the worker makes a "Schwer" puzzle with one decimal place: the
// run ends, and none of the worker's draws reached the source the game was given.
TEST(Vorarbeiter, QuittingDuringItsWalkEndsTheRunAndLeavesTheSourceUntouched) {
    for (const bool nachTipp : {false, true}) {
        SCOPED_TRACE(nachTipp ? "after a hint" : "at once");
        Lauf ohne(false, Einstellungen{10, 1, Schwierigkeit::Schwer});
        auto mit = std::make_unique<Lauf>(true, Einstellungen{10, 1, Schwierigkeit::Schwer});
        if (nachTipp) {
            ohne.puzzle.Tipp();
            mit->puzzle.Tipp(); // waits for the rows, then the worker goes on to the puzzles
        }
        const ScriptedRandomSource zufall = mit->zufall;
        mit.reset();
        ScriptedRandomSource danach = zufall;
        EXPECT_EQ(danach.next(), ohne.zufall.next());
        EXPECT_EQ(danach.reseeds(), ohne.zufall.reseeds());
    }
}

Raetselinhalt beispiel() {
    ScriptedRandomSource zufall(Seed);
    return RaetselMachen(zufall, Vorgaben{});
}

TEST(Vorarbeiter, HandsOutWhatItWasAskedForOnceAndNothingElse) {
    const Raetselinhalt gespielt = beispiel();
    const ScriptedRandomSource zufall(Seed + 1);
    const Vorgaben schwer{10, 0, Schwierigkeit::Schwer};
    Vorarbeiter vorarbeiter;
    vorarbeiter.beauftragen(gespielt, {schwer}, zufall);
    vorarbeiter.tageVorbereiten({Samstag});
    vorarbeiter.abwarten();

    Term term;
    term.STerm(gespielt.term());
    EXPECT_EQ(vorarbeiter.loesungenNehmen(), Loesungen(gespielt.teile, term));
    EXPECT_EQ(vorarbeiter.loesungenNehmen(), std::nullopt) << "taken already";

    EXPECT_EQ(vorarbeiter.raetselNehmen(Vorgaben{10, 1, Schwierigkeit::Schwer}), std::nullopt)
        << "not ordered";
    ScriptedRandomSource selbst = zufall;
    const Raetselinhalt erwartet = RaetselMachen(selbst, schwer);
    std::optional<Vorrat> vorrat = vorarbeiter.raetselNehmen(schwer);
    ASSERT_TRUE(vorrat);
    EXPECT_EQ(vorrat->inhalt, erwartet);
    ScriptedRandomSource uebernommen = zufall;
    uebernommen.fortsetzen(*vorrat->zufall);
    EXPECT_EQ(uebernommen.next(), selbst.next()) << "the copy stands after the puzzle's draws";

    EXPECT_EQ(vorarbeiter.tagesraetselNehmen(Samstag), Tagesraetsel(Samstag));
    EXPECT_EQ(vorarbeiter.tagesraetselNehmen(Samstag), Tagesraetsel(Samstag)) << "played again";
    EXPECT_EQ(vorarbeiter.tagesraetselNehmen(Datum{2033, 3, 27}), std::nullopt);
}

// A job that fails on the worker, here a scripted source that runs out, is left to the
// window thread, which then meets the failure itself; a new deal drops the old jobs.
TEST(Vorarbeiter, LeavesAFailedOrReplacedJobToTheCaller) {
    const Raetselinhalt gespielt = beispiel();
    Vorarbeiter vorarbeiter;
    vorarbeiter.beauftragen(gespielt, {Vorgaben{}}, ScriptedRandomSource{});
    vorarbeiter.abwarten();
    EXPECT_EQ(vorarbeiter.raetselNehmen(Vorgaben{}), std::nullopt);

    vorarbeiter.beauftragen(gespielt, {Vorgaben{}}, ScriptedRandomSource(Seed));
    vorarbeiter.beauftragen(gespielt, {Vorgaben{10, 1}}, ScriptedRandomSource(Seed));
    vorarbeiter.abwarten();
    EXPECT_EQ(vorarbeiter.raetselNehmen(Vorgaben{}), std::nullopt);
    EXPECT_TRUE(vorarbeiter.raetselNehmen(Vorgaben{10, 1}));
}

// Settings whose puzzle takes many attempts, here every number 0 with "Schwer", hold up
// neither quitting nor the next order: the making ends at its next draw. A worker that
// waited for it would hang here, which the test's time limit turns into a failure.
TEST(Vorarbeiter, ALongMakingEndsAtQuittingAndWhenANewOrderDropsIt) {
    const Raetselinhalt gespielt = beispiel();
    const Vorgaben lang{0, 0, Schwierigkeit::Schwer};
    {
        Vorarbeiter vorarbeiter;
        vorarbeiter.beauftragen(gespielt, {lang}, ScriptedRandomSource(Seed));
    }
    Vorarbeiter vorarbeiter;
    vorarbeiter.beauftragen(gespielt, {lang}, ScriptedRandomSource(Seed));
    vorarbeiter.beauftragen(gespielt, {Vorgaben{}}, ScriptedRandomSource(Seed));
    vorarbeiter.abwarten();
    EXPECT_EQ(vorarbeiter.raetselNehmen(lang), std::nullopt);
    EXPECT_TRUE(vorarbeiter.raetselNehmen(Vorgaben{}));
}

} // namespace
} // namespace quirlex
