// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/Ergebnistext.h"

#include <gtest/gtest.h>
#include <vector>

namespace quirlex {
namespace {

using namespace std::chrono_literals;

// Compares the complete German result line with a fixed string for each row of a table, so that
// any extra word, such as a puzzle code, fails the test. The rows cover solved and shown games,
// singular and plural, and date padding.
TEST(ErgebnistextTest, SaysHowTheDayWentAndNothingOfThePuzzle) {
    struct Fall {
        std::chrono::year_month_day tag;
        // Outcome, tests, hints: {Geloest, 2, 0} reads "im 2. Versuch, ohne Tipp". The shown rows
        // carry 3 tests, which their text must leave out.
        Tagesergebnis ergebnis;
        // Days in a row: 1 gives "1 Tag", 1000 gives "1000 Tage" without a thousands separator.
        // Shown rows expect no "Serie" part.
        std::int64_t serie;
        const char* text;
    };
    const std::vector<Fall> faelle = {
        {2026y / 12 / 21,
         {Ausgang::Geloest, 2, 0},
         5,
         "Quirlex Tagesrätsel 21.12.2026: gelöst im 2. Versuch, ohne Tipp. Serie: 5 Tage"},
        {2026y / 12 / 21,
         {Ausgang::Geloest, 1, 1},
         1,
         "Quirlex Tagesrätsel 21.12.2026: gelöst im 1. Versuch, mit 1 Tipp. Serie: 1 Tag"},
        {2026y / 12 / 21,
         {Ausgang::Geloest, 3, 12},
         1000,
         "Quirlex Tagesrätsel 21.12.2026: gelöst im 3. Versuch, mit 12 Tipps. Serie: 1000 Tage"},
        {2026y / 12 / 21,
         {Ausgang::Gezeigt, 3, 2},
         0,
         "Quirlex Tagesrätsel 21.12.2026: Lösung gezeigt, 2 Tipps"},
        {2026y / 12 / 21,
         {Ausgang::Gezeigt, 3, 1},
         0,
         "Quirlex Tagesrätsel 21.12.2026: Lösung gezeigt, 1 Tipp"},
        // Day and month below ten get a leading zero, ten and above none.
        {2027y / 1 / 5,
         {Ausgang::Gezeigt, 3, 0},
         0,
         "Quirlex Tagesrätsel 05.01.2027: Lösung gezeigt, ohne Tipp"},
        {2027y / 10 / 10,
         {Ausgang::Geloest, 1, 0},
         2,
         "Quirlex Tagesrätsel 10.10.2027: gelöst im 1. Versuch, ohne Tipp. Serie: 2 Tage"},
    };
    for (const Fall& fall : faelle) {
        // EXPECT_EQ continues after a mismatch, so one run reports every wrong row.
        EXPECT_EQ(ergebnisText(fall.tag, fall.ergebnis, fall.serie), fall.text);
    }
}

} // namespace
} // namespace quirlex
