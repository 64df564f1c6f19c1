// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "term/GleicherWert.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <numeric>
#include <random>
#include <string>

namespace quirlex {
namespace {

// Puzzles per setting and starting placements per puzzle: the first hint of a game runs
// the solver, so the count of puzzles sets the run time, also under the sanitizers.
constexpr int Raetsel = 100;
constexpr int Starts = 5;

// What the hints of one starting placement did.
struct Lauf {
    int platzierungen = 0;
    int entfernungen = 0;
};

class Hinweisfolge {
public:
    Hinweisfolge(unsigned seed, int stellen) : wahl_(seed) {
        spiel_.zufall = ScriptedRandomSource(seed);
        spiel_.puzzle.Start();
        if (stellen == 1) {
            spiel_.puzzle.M1();
        }
    }

    // Every tile into a slot, in random order: a full row that is most likely wrong.
    void volleReihe() {
        for (int t = 0; t < 11; ++t) {
            if (stand().Platz[t] >= 0) {
                spiel_.board.clickAtom(t);
            }
        }
        std::array<int, 11> reihe{};
        std::iota(reihe.begin(), reihe.end(), 0);
        std::shuffle(reihe.begin(), reihe.end(), wahl_);
        spiel_.lege(reihe);
    }

    // Random drags from the current placement: onto a slot, taken or not, beside it, or
    // anywhere on and off the board; and clicks.
    void zufallsZuege() {
        for (int n = zahl(1, 30); n > 0; --n) {
            const int t = zahl(0, 10);
            const int art = zahl(0, 9);
            if (art < 6) {
                const int s = zahl(0, 10);
                spiel_.board.drag(t, spiel_.board.slotLeft(s) + punkt(-400, 400),
                                  spiel_.board.slotTop(s) + punkt(-300, 300));
            } else if (art < 8) {
                spiel_.board.clickAtom(t);
            } else {
                spiel_.board.drag(t, punkt(-1000, 10500), punkt(-1000, 2500));
            }
        }
    }

    // Hints until one moves nothing, each checked as it comes; false once a check failed.
    bool hinweise(Lauf& lauf) {
        const Spielstand vorher = stand();
        const std::size_t meldungen = spiel_.board.messages().size();
        for (int schritt = 0;; ++schritt) {
            const auto platz = stand().Platz;
            const auto belegung = stand().Belegung;
            EXPECT_TRUE(spiel_.board.chooseTipp());
            std::vector<int> bewegt;
            for (int t = 0; t < 11; ++t) {
                if (stand().Platz[t] != platz[t]) {
                    bewegt.push_back(t);
                }
            }
            if (bewegt.empty()) {
                break;
            }
            EXPECT_LT(schritt, 22) << "more than 22 hints";
            EXPECT_EQ(bewegt.size(), 1u) << "one hint moved several tiles";
            if (::testing::Test::HasFailure() || schritt >= 22 || bewegt.size() != 1) {
                return false;
            }
            const int t = bewegt.front();
            if (platz[t] == -1) {
                const auto leer = std::ranges::find(belegung, std::int16_t{-1}) - belegung.begin();
                EXPECT_EQ(stand().Platz[t], leer) << "a tile placed beside the leftmost gap";
                ++lauf.platzierungen;
            } else {
                EXPECT_EQ(stand().Platz[t], -1) << "a tile moved from slot to slot";
                EXPECT_EQ(lauf.platzierungen, 0) << "a hint took back a tile a hint placed";
                ++lauf.entfernungen;
            }
            pruefeBrett();
            // A hint is no test: nothing counted, nothing said.
            EXPECT_EQ(stand().Versuche, vorher.Versuche);
            EXPECT_EQ(stand().Spiele, vorher.Spiele);
            EXPECT_EQ(stand().Geloest, vorher.Geloest);
            EXPECT_EQ(spiel_.board.messages().size(), meldungen);
            if (::testing::Test::HasFailure()) {
                return false;
            }
        }
        EXPECT_LE(lauf.platzierungen, 11);
        EXPECT_LE(lauf.entfernungen, 11);
        EXPECT_TRUE(std::ranges::none_of(stand().Belegung, [](std::int16_t t) { return t < 0; }))
            << "the hints stopped before the row was full";
        EXPECT_TRUE(spiel_.board.mTestEnabled());
        // Judged by the term itself, not by the solver that the hint relies on.
        std::string text;
        for (const std::string& teil : spiel_.reihe()) {
            text += teil;
        }
        Term reihe;
        reihe.STerm(text);
        EXPECT_TRUE(reihe.IstGueltig()) << text;
        EXPECT_TRUE(gleicherWert(reihe, stand().Raetsel)) << text;
        return !::testing::Test::HasFailure();
    }

    // The game's own test of the row that the hints left.
    void testen() {
        ASSERT_TRUE(spiel_.board.chooseMTest());
        EXPECT_TRUE(spiel_.texte().back().starts_with("Gratulation")) << spiel_.texte().back();
        EXPECT_EQ(stand().Geloest, 1);
    }

private:
    const Spielstand& stand() const { return spiel_.puzzle.stand(); }
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(wahl_); }
    float punkt(float von, float bis) {
        return std::uniform_real_distribution<float>(von, bis)(wahl_);
    }

    // Placement, positions and the test's availability as after any drop.
    void pruefeBrett() const {
        bool voll = true;
        for (int t = 0; t < 11; ++t) {
            const int s = stand().Platz[t];
            voll = voll && s >= 0;
            if (s >= 0) {
                EXPECT_EQ(stand().Belegung[s], t);
            }
            EXPECT_EQ(spiel_.board.atomLeft(t), s >= 0 ? 120 + 720 * s : 840 + 720 * t) << t;
            EXPECT_EQ(spiel_.board.atomTop(t), s >= 0 ? 240 : 1080) << t;
        }
        EXPECT_EQ(spiel_.board.mTestEnabled(), voll);
        EXPECT_EQ(spiel_.board.ergebnisEnabled(), voll);
    }

    std::mt19937 wahl_;
    Spiel spiel_;
};

TEST(TippProperty, FromAnyPlacementHintsReachAWinningRowThatTheTestSolves) {
    int starts = 0;
    int schritteMax = 0;
    int entfernungenMax = 0;
    for (const int stellen : {0, 1}) {
        for (unsigned seed = 1; seed <= Raetsel; ++seed) {
            SCOPED_TRACE(testing::Message() << "Stellen " << stellen << ", seed " << seed);
            Hinweisfolge folge(seed, stellen);
            for (int start = 0; start < Starts; ++start) {
                SCOPED_TRACE(testing::Message() << "start " << start);
                start == 0 ? folge.volleReihe() : folge.zufallsZuege();
                Lauf lauf;
                ASSERT_TRUE(folge.hinweise(lauf));
                ++starts;
                schritteMax = std::max(schritteMax, lauf.platzierungen + lauf.entfernungen);
                entfernungenMax = std::max(entfernungenMax, lauf.entfernungen);
            }
            folge.testen();
            ASSERT_FALSE(::testing::Test::HasFailure());
        }
    }
    std::cout << "puzzles " << 2 * Raetsel << ", starting placements " << starts << ", most hints "
              << schritteMax << ", most removals " << entfernungenMax << '\n';
}

} // namespace
} // namespace quirlex
