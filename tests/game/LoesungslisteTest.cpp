// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Loesungsliste.h"

#include <gtest/gtest.h>
#include <vector>

namespace quirlex {
namespace {

// Checks the list of solutions as it is shown and spoken: the spacing of a row, the marks behind
// it and the title with the count. The rows below are shared by the tests, one string per tile.
// This one serves as the puzzle's own term throughout, so a row is marked as that term only when
// it equals this one.
const Reihe Raetsel = {"(", "2", "+", "3", ")", "*", "(", "4", "-", "1", ")"};
// The same tiles with 2 and 3 swapped: also 5 * 3 = 15, but a different row, so it earns no mark
// as the puzzle's term.
const Reihe Getauscht = {"(", "3", "+", "2", ")", "*", "(", "4", "-", "1", ")"};
const Reihe Negativ = {"(", "(-3)", "+", "2,5", ")", "*", "(", "4", "-", "1", ")"};

// Spaces go between tiles, not characters: "(-3)" is a single tile and keeps its brackets tight.
TEST(LoesungslisteTest, SpacesARowLikeTheTiles) {
    EXPECT_EQ(reiheText(Raetsel), "( 2 + 3 ) * ( 4 - 1 )");
    EXPECT_EQ(reiheText(Negativ), "( (-3) + 2,5 ) * ( 4 - 1 )");
}

// The two flags in an expected line stand for the puzzle's term and the player's row; both can be
// true at once, and the marks then share one pair of brackets. Without a winning row, no line is
// marked as the player's.
TEST(LoesungslisteTest, MarksThePuzzlesTermAndThePlayersRow) {
    struct Fall {
        const char* name;
        std::vector<Reihe> reihen;
        std::optional<Reihe> gewonnen;
        std::vector<Loesungszeile> zeilen;
    };
    const std::vector<Fall> faelle = {
        {"a negative tile and a decimal, said as the board says them",
         {Negativ},
         std::nullopt,
         {{"( (-3) + 2,5 ) * ( 4 - 1 )",
           "Klammer auf minus 3 plus 2 Komma 5 Klammer zu mal Klammer auf 4 minus 1 Klammer zu",
           false, false}}},
        {"solution shown",
         {Raetsel, Getauscht},
         std::nullopt,
         {{"( 2 + 3 ) * ( 4 - 1 )   (Term des Rätsels)",
           "Klammer auf 2 plus 3 Klammer zu mal Klammer auf 4 minus 1 Klammer zu, Term des Rätsels",
           true, false},
          {"( 3 + 2 ) * ( 4 - 1 )",
           "Klammer auf 3 plus 2 Klammer zu mal Klammer auf 4 minus 1 Klammer zu", false, false}}},
        {"won with another row",
         {Raetsel, Getauscht},
         Getauscht,
         {{"( 2 + 3 ) * ( 4 - 1 )   (Term des Rätsels)",
           "Klammer auf 2 plus 3 Klammer zu mal Klammer auf 4 minus 1 Klammer zu, Term des Rätsels",
           true, false},
          {"( 3 + 2 ) * ( 4 - 1 )   (deine Lösung)",
           "Klammer auf 3 plus 2 Klammer zu mal Klammer auf 4 minus 1 Klammer zu, deine Lösung",
           false, true}}},
        {"won with the puzzle's term",
         {Raetsel, Getauscht},
         Raetsel,
         {{"( 2 + 3 ) * ( 4 - 1 )   (Term des Rätsels, deine Lösung)",
           "Klammer auf 2 plus 3 Klammer zu mal Klammer auf 4 minus 1 Klammer zu, Term des "
           "Rätsels, deine Lösung",
           true, true},
          {"( 3 + 2 ) * ( 4 - 1 )",
           "Klammer auf 3 plus 2 Klammer zu mal Klammer auf 4 minus 1 Klammer zu", false, false}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Comparing whole vectors also pins the number of lines and their order, which follows the
        // rows passed in.
        EXPECT_EQ(loesungszeilen(fall.reihen, Raetsel, fall.gewonnen), fall.zeilen);
    }
}

TEST(LoesungslisteTest, TitleGivesTheNumber) {
    EXPECT_EQ(loesungenTitel(336), "336 Lösungen");
    EXPECT_EQ(loesungenTitel(1), "1 Lösung");
    EXPECT_EQ(loesungenTitel(3120), "3120 Lösungen");
}

} // namespace
} // namespace quirlex
