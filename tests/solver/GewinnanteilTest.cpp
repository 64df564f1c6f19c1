// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/Gewinnanteil.h"

#include "Raetselfolge.h"
#include "ScriptedRandomSource.h"
#include "puzzle/Raetselmacher.h"
#include "solver/BekannteGestalten.h"
#include "solver/Loeser.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quirlex {
namespace {

bool imAnteil(const Reihenzahl& zahl, std::int64_t unten, std::optional<std::int64_t> oben) {
    return zahl.richtig * 1'000'000 >= unten * zahl.gueltig &&
           (!oben || zahl.richtig * 1'000'000 < *oben * zahl.gueltig);
}

// One Gewinnanteil over many puzzles, so that most of them meet a Gestalt it already knows
// and stop early: every answer is the full count's, also at a range's very edges.
TEST(Gewinnanteil, AnswersAsTheFullCountDoes) {
    for (const int stellen : {0, 1}) {
        SCOPED_TRACE(stellen);
        Raetselfolge folge(stellen, 777 + stellen);
        Gewinnanteil gewinnanteil;
        for (int n = 0; n < 50; ++n) {
            const std::array<std::string, 11> teile = folge.naechstes();
            const Reihenzahl zahl = ReihenZaehlen(teile, folge.raetsel());
            ASSERT_GT(zahl.gueltig, 0);
            SCOPED_TRACE(folge.raetsel().STerm());
            // The share in millionths, rounded down, and the ranges that end or begin there.
            const std::int64_t anteil = zahl.richtig * 1'000'000 / zahl.gueltig;
            const struct {
                std::int64_t unten;
                std::optional<std::int64_t> oben;
            } bereiche[] = {
                {0, std::nullopt},
                {0, anteil},
                {0, anteil + 1},
                {anteil, std::nullopt},
                {anteil + 1, std::nullopt},
                {anteil, anteil + 1},
                {31'000, 116'000},
                {0, 41'000},
                {126'000, std::nullopt},
            };
            for (const auto& b : bereiche) {
                EXPECT_EQ(gewinnanteil.imBereich(teile, folge.raetsel(), b.unten, b.oben),
                          imAnteil(zahl, b.unten, b.oben))
                    << b.unten << " to " << b.oben.value_or(-1);
            }
        }
    }
}

// The counts of build time are those that the walk finds, for the Gestalt of every puzzle
// that generation makes: whole and decimal numbers, and magnitudes so small that equal
// numbers are common. A Gestalt missing from the table costs only time, so that is checked
// as well: the table covers them all.
TEST(BekannteGestalten, HoldTheWalksCountForEveryGeneratedPuzzle) {
    const std::span<const Gewinnanteil::Bekannt> tabelle = bekannteGestalten();
    ASSERT_FALSE(tabelle.empty());
    ASSERT_TRUE(std::is_sorted(tabelle.begin(), tabelle.end(),
                               [](const auto& a, const auto& b) { return a.gestalt < b.gestalt; }));
    ScriptedRandomSource zufall(4242);
    for (const std::int16_t stellen : {0, 1}) {
        for (const float maxBetrag : {10.0f, 2.0f, 0.0f}) {
            for (int n = 0; n < 40; ++n) {
                const Raetselinhalt inhalt = RaetselMachen(zufall, Vorgaben{maxBetrag, stellen});
                SCOPED_TRACE(inhalt.term());
                const std::string gestalt = gestaltVon(inhalt.teile);
                const auto eintrag =
                    std::find_if(tabelle.begin(), tabelle.end(),
                                 [&](const auto& b) { return b.gestalt == gestalt; });
                ASSERT_NE(eintrag, tabelle.end()) << gestalt;
                Term term;
                term.STerm(inhalt.term());
                EXPECT_EQ(eintrag->gueltig, ReihenZaehlen(inhalt.teile, term).gueltig) << gestalt;
            }
        }
    }
}

} // namespace
} // namespace quirlex
