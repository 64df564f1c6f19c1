// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/Tipp.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quirlex {

// Checks that TippWaehlen, given the tiles lying in the slots and the list of winning rows, picks
// a single move: the next tile to place, a wrong tile to send home, or none. The cases share one
// set of tiles and two winning rows, and one loop compares the move for each. PrintTo words the
// move when a comparison fails; it stands outside the anonymous namespace because GoogleTest finds
// it by argument-dependent lookup.
void PrintTo(const TippZug& zug, std::ostream* os) {
    *os << "tile " << zug.atom
        << (zug.slot >= 0 ? " to slot " + std::to_string(zug.slot) : " home");
}

namespace {

// The tiles of (2+2)*(4-1), dealt so that no tile shows the piece of its own slot; the two
// "2", the two "(" and the two ")" are twins.
const std::array<std::string, 11> Beschriftung{"2", ")", "(", "+", "2", "*",
                                               "(", "4", ")", "-", "1"};
// Both rows are worth 12 and agree in slots 0, 4, 5, 6 and 10, so only slots 1 to 3 and 7 to 9
// tell which of them a placement follows.
const Reihe R1{"(", "2", "+", "2", ")", "*", "(", "4", "-", "1", ")"};
const Reihe R2{"(", "4", "-", "1", ")", "*", "(", "2", "+", "2", ")"};

constexpr std::int16_t _ = -1; // an empty slot

struct Fall {
    const char* was;
    // Holds indices into Beschriftung, not pieces: tiles 2 and 6 are different entries here, yet
    // either one is right wherever a row has "(".
    std::array<std::int16_t, 11> belegung; // by slot: its tile
    std::vector<Reihe> loesungen;
    std::optional<TippZug> zug;
};

TEST(TippWaehlen, MovesTheOneTileThatLeadsToAWinningRow) {
    // In the tie, tiles 2, 7, 3 read "(4+": R1 keeps "(" and "+", R2 keeps "(" and "4", two each,
    // so the row listed first decides and R1 sends home 7, R2 sends home 3. With tile 10 added,
    // "(4+1" keeps three tiles under R2 against two under R1, and tile 3 goes home although R1 is
    // listed first.
    const Fall faelle[] = {
        {"empty row: the first row's first piece, from the lowest-index twin",
         {_, _, _, _, _, _, _, _, _, _, _},
         {R1, R2},
         TippZug{2, 0}},
        {"a correct prefix gets its next piece",
         {2, 0, 3, _, _, _, _, _, _, _, _},
         {R1, R2},
         TippZug{4, 3}},
        {"the twin of a placed number fills the other place",
         {2, 4, 3, _, _, _, _, _, _, _, _},
         {R1, R2},
         TippZug{0, 3}},
        {"the twin bracket from the rack: the other one lies in slot 0",
         {6, 0, 3, 4, 1, 5, _, 7, 9, 10, 8},
         {R1, R2},
         TippZug{2, 6}},
        {"a prefix that only a later row continues",
         {2, 7, _, _, _, _, _, _, _, _, _},
         {R1, R2},
         TippZug{9, 2}},
        {"the leftmost empty slot, also before placed tiles",
         {2, _, _, _, 1, _, _, _, _, _, _},
         {R1, R2},
         TippZug{0, 1}},
        {"a wrong first tile goes home",
         {3, _, _, _, _, _, _, _, _, _, _},
         {R1, R2},
         TippZug{3, -1}},
        {"the row keeping most tiles decides which goes home",
         {2, 7, 3, 10, _, _, _, _, _, _, _},
         {R1, R2},
         TippZug{3, -1}},
        {"equally close rows: the first decides",
         {2, 7, 3, _, _, _, _, _, _, _, _},
         {R1, R2},
         TippZug{7, -1}},
        {"the same tie in the other order",
         {2, 7, 3, _, _, _, _, _, _, _, _},
         {R2, R1},
         TippZug{3, -1}},
        {"a full wrong row sends home its leftmost wrong tile",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {R1, R2},
         TippZug{0, -1}},
        {"a wrong tile right of correct ones",
         {2, 0, 3, 4, 1, 5, 6, 7, 10, _, _},
         {R1, R2},
         TippZug{10, -1}},
        {"a full winning row with the twins swapped: nothing to do",
         {6, 4, 3, 0, 8, 5, 2, 7, 9, 10, 1},
         {R1, R2},
         std::nullopt},
        {"a full row of the second winning row: nothing to do",
         {2, 7, 9, 10, 1, 5, 6, 0, 3, 4, 8},
         {R1, R2},
         std::nullopt},
        {"no winning row: nothing to do", {_, _, _, _, _, _, _, _, _, _, _}, {}, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(TippWaehlen(f.belegung, Beschriftung, f.loesungen), f.zug);
    }
}

} // namespace
} // namespace quirlex
