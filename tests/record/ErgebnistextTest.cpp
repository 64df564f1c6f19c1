// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/Ergebnistext.h"

#include <gtest/gtest.h>
#include <vector>

namespace quirlex {
namespace {

using namespace std::chrono_literals;

TEST(ErgebnistextTest, SaysHowTheDayWentAndNothingOfThePuzzle) {
    struct Fall {
        Tagesergebnis ergebnis;
        std::int64_t serie;
        const char* text;
    };
    const std::vector<Fall> faelle = {
        {{Ausgang::Geloest, 2, 0},
         5,
         "Quirlex Tagesrätsel 21.12.2026: gelöst im 2. Versuch, ohne Tipp. Serie: 5 Tage"},
        {{Ausgang::Geloest, 1, 1},
         1,
         "Quirlex Tagesrätsel 21.12.2026: gelöst im 1. Versuch, mit 1 Tipp. Serie: 1 Tag"},
        {{Ausgang::Geloest, 3, 12},
         1000,
         "Quirlex Tagesrätsel 21.12.2026: gelöst im 3. Versuch, mit 12 Tipps. Serie: 1000 Tage"},
        {{Ausgang::Gezeigt, 3, 2}, 0, "Quirlex Tagesrätsel 21.12.2026: Lösung gezeigt, 2 Tipps"},
        {{Ausgang::Gezeigt, 3, 1}, 0, "Quirlex Tagesrätsel 21.12.2026: Lösung gezeigt, 1 Tipp"},
        {{Ausgang::Gezeigt, 3, 0}, 0, "Quirlex Tagesrätsel 21.12.2026: Lösung gezeigt, ohne Tipp"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(ergebnisText(2026y / 12 / 21, fall.ergebnis, fall.serie), fall.text);
    }
    EXPECT_EQ(ergebnisText(2027y / 1 / 5, {Ausgang::Gezeigt, 3, 0}, 0),
              "Quirlex Tagesrätsel 05.01.2027: Lösung gezeigt, ohne Tipp");
}

} // namespace
} // namespace quirlex
