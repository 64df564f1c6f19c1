// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace quirlex {

// Plays drags on a scripted board and checks that a released tile lies in the nearest slot if that
// is free, otherwise at its home in the rack, and that the landing mark shows this place
// beforehand. The tables Ablagen and Wege hold single drops and longer paths; their tests build a
// new Spiel for each entry, so no placement carries over. The other tests use the fixture's own
// board and call starte() first to deal a puzzle.
inline void PrintTo(const BoardModel::Ort& ort, std::ostream* out) {
    *out << "(" << ort.left << ", " << ort.top << ")";
}

namespace {

using Drag = GameFixture;

// One drop: tiles already in slots, the tile dragged, where its top left corner is let go,
// and the slot it must end in (-1: home).
struct Ablage {
    const char* was;
    std::vector<std::pair<int, int>> vorher; // (tile, slot)
    int atom;
    float left;
    float top;
    int slot;
    // The pointer goes to left + griffX and the tile must then stand at exactly left, so the sum
    // has to fit a float. Ueber480 is 2^-15 above 480 and keeps that bit only while the sum stays
    // below 512; hence the last entry grabs at 20, which gives about 500.
    float griffX = layout::FeldBreite / 2;
    float griffY = layout::FeldHoehe / 2;
};

// In a column shared by slot and marker, such as left 2280 for slot 3 and marker 2, the choice
// tips at top 600. That is not the middle between the tile tops 240 and 1080, which would be 660.
const float Ueber600 = std::nextafter(600.0f, 1000.0f);
const float Unter600 = std::nextafter(600.0f, 0.0f);
// 480 is halfway between slot 0 at 120 and slot 1 at 840. At 4096 above the row the squared
// distances exceed 2^24, where floats are 2 apart, so their difference of 1440 · 2^-15 disappears.
const float Ueber480 = std::nextafter(480.0f, 1000.0f);

// Slot s begins at left 120 + 720 * s, the home of tile i at 840 + 720 * i. A held nearest slot
// sends the tile home even when the next slot is free. At 1e6, 1e6 slot 10 is closer than slot 0,
// yet slot 0 is the one the drop must choose.
const Ablage Ablagen[] = {
    {"let go at home: its marker is nearest", {}, 4, 840 + 720 * 4, 1080, -1},
    {"exactly on an empty slot", {}, 4, 120 + 720 * 6, 240, 6},
    {"near an empty slot", {}, 4, 120 + 720 * 6 + 200, 240 - 150, 6},
    {"on a slot held by another tile", {{0, 6}}, 4, 120 + 720 * 6, 240, -1},
    {"from one slot into another", {{4, 2}}, 4, 120 + 720 * 5, 240, 5},
    {"from a slot onto a held one", {{4, 2}, {0, 5}}, 4, 120 + 720 * 5, 240, -1},
    {"midway between slots 0 and 1: the lower index", {}, 4, 480, 240, 0},
    {"midway, slot 0 held: home, not slot 1", {{0, 0}}, 4, 480, 240, -1},
    {"column of slot 3 and marker 2 at 600: the slot", {}, 5, 840 + 720 * 2, 600, 3},
    {"column at 600, slot held", {{0, 3}}, 5, 840 + 720 * 2, 600, -1},
    {"column just above 600", {}, 5, 840 + 720 * 2, Unter600, 3},
    {"column just below 600: the marker", {}, 5, 840 + 720 * 2, Ueber600, -1},
    {"column of slot 10 and marker 9 at 600", {}, 5, 840 + 720 * 9, 600, 10},
    {"at marker 11, which takes no part: marker 10", {}, 2, 8760, 1080, -1},
    // Marker 11 would lie nearest here; without it slot 10 beats marker 10.
    {"beside marker 11: slot 10", {}, 2, 9000, -1000, 10},
    {"far away: slot 0", {}, 7, 1e6f, 1e6f, 0},
    {"far away, slot 0 held: home", {{1, 0}}, 7, 1e6f, 1e6f, -1},
    {"far to the upper left", {}, 7, -20000, -20000, 0},
    // The squared distances to slots 0 and 1 differ by 0,044 but round to the same float:
    // the tie goes to slot 0, where exact distances would choose slot 1.
    {"single-precision tie above the window", {}, 0, Ueber480, 240 - 4096, 0, 20, 20},
};

TEST(Drop, GoesIntoTheNearestFreeSlotOrHome) {
    for (const Ablage& a : Ablagen) {
        SCOPED_TRACE(a.was);
        Spiel spiel;
        auto& board = spiel.board;
        const Spielstand& stand = spiel.puzzle.stand();
        spiel.starte();
        for (const auto& [atom, slot] : a.vorher) {
            spiel.lege(atom, slot);
        }
        // A copy, edited below into the expected row; `stand` refers to the live state and changes
        // with the drop.
        auto vorher = stand.Belegung;
        const int alterSlot = stand.Platz[a.atom];

        board.pressOnAtom(a.atom, a.griffX, a.griffY);
        board.moveTo(a.left + a.griffX, a.top + a.griffY);
        // Compared exactly: if adding and subtracting the grab offset lost a bit, the entries one
        // float step off a boundary would test the wrong side, so the test stops here.
        ASSERT_EQ(board.atomLeft(a.atom), a.left);
        ASSERT_EQ(board.atomTop(a.atom), a.top);
        ASSERT_TRUE(board.landing().has_value()) << "no landing mark during the drag";
        // Copied, because landing() is empty after the release and the place is still needed for
        // the comparison.
        const BoardModel::Ort marke = *board.landing();
        board.release(MouseButton::Left);

        EXPECT_FALSE(board.landing().has_value()) << "the mark stays after the release";
        EXPECT_EQ(marke, (BoardModel::Ort{board.atomLeft(a.atom), board.atomTop(a.atom)}))
            << "the mark showed another place than the tile landed in";
        EXPECT_FALSE(stand.Ziehen);
        EXPECT_EQ(stand.Platz[a.atom], a.slot);
        // The old slot is emptied before the new one is filled; for a tile that ended in its old
        // slot the other order would erase it. Moving tile 4 from slot 2 to 5 leaves -1 at 2 and 4
        // at 5.
        if (alterSlot >= 0) {
            vorher[alterSlot] = -1;
        }
        if (a.slot >= 0) {
            vorher[a.slot] = static_cast<std::int16_t>(a.atom);
            EXPECT_EQ(board.atomLeft(a.atom), 120 + 720 * a.slot);
            EXPECT_EQ(board.atomTop(a.atom), 240);
        } else {
            EXPECT_EQ(board.atomLeft(a.atom), 840 + 720 * a.atom);
            EXPECT_EQ(board.atomTop(a.atom), 1080);
        }
        EXPECT_EQ(stand.Belegung, vorher);
        for (const auto& [atom, slot] : a.vorher) {
            if (atom != a.atom) {
                EXPECT_EQ(board.atomLeft(atom), 120 + 720 * slot) << "a tile is never displaced";
            }
        }
    }
}

// A drag along a path of pointer moves: where the tile's top left corner stands after each
// move, and the slot the mark shows there (-1: the tile's home).
struct Schritt {
    float left;
    float top;
    int platz;
};
struct Weg {
    const char* was;
    std::vector<std::pair<int, int>> vorher; // (tile, slot)
    int atom;
    // Must not be empty: the slot expected after the release is read from back().
    std::vector<Schritt> schritte;
};

// An offset of 300 from slot 6 stays below half the pitch of 720, so slot 6 remains nearest. In
// the second path slot 2 still counts as held by tile 4 itself, so the mark shows home there.
const Weg Wege[] = {
    {"from home over the row and back to the rack",
     {},
     4,
     {{120 + 720 * 6, 240, 6},
      {120 + 720 * 6 + 300, 240 + 100, 6},
      {840 + 720 * 2, 600, 3},
      {840 + 720 * 2, Ueber600, -1},
      {120 + 720 * 9, 240, 9},
      {1e6f, 1e6f, 0}}},
    {"from its slot over a held one, its own and a free one",
     {{0, 6}, {4, 2}},
     4,
     {{120 + 720 * 6, 240, -1}, {120 + 720 * 2, 240, -1}, {120 + 720 * 5, 240, 5}}},
    {"far away with slot 0 held", {{1, 0}}, 7, {{1e6f, 1e6f, -1}, {-20000, -20000, -1}}},
};

TEST(LandingMark, ShowsAtEveryStepWhereTheDropWouldPutTheTile) {
    for (const Weg& weg : Wege) {
        SCOPED_TRACE(weg.was);
        Spiel spiel;
        auto& board = spiel.board;
        spiel.starte();
        for (const auto& [atom, slot] : weg.vorher) {
            spiel.lege(atom, slot);
        }
        const auto ort = [&board, &weg](int platz) {
            return platz >= 0 ? BoardModel::Ort{board.slotLeft(platz), board.slotTop(platz)}
                              : BoardModel::Ort{840.0f + 720 * weg.atom, 1080};
        };
        ASSERT_FALSE(board.landing().has_value()) << "a mark without a drag";
        const float griff = 100;
        board.pressOnAtom(weg.atom, griff, griff);
        EXPECT_EQ(board.landing(), ort(-1)) << "grabbed, not moved: a release sends it home";
        for (const Schritt& schritt : weg.schritte) {
            SCOPED_TRACE(testing::Message() << schritt.left << ", " << schritt.top);
            board.moveTo(schritt.left + griff, schritt.top + griff);
            EXPECT_EQ(board.landing(), ort(schritt.platz));
        }
        board.release(MouseButton::Left);
        EXPECT_FALSE(board.landing().has_value());
        EXPECT_EQ(spiel.puzzle.stand().Platz[weg.atom], weg.schritte.back().platz);
    }
}

// The two grab offsets differ so that swapped axes would show. Each move sets the corner to
// pointer minus offset, 2000.25 - 100 = 1900.25, and these fractions are exact in a float.
TEST_F(Drag, TheGrabPointStaysUnderThePointer) {
    starte();
    board.pressOnAtom(6, 100, 30);
    EXPECT_EQ(puzzle.stand().ZiehAtom, 6);
    EXPECT_EQ(puzzle.stand().StartX, 100);
    EXPECT_EQ(puzzle.stand().StartY, 30);
    EXPECT_EQ(board.zOrder().back(), 6);
    board.moveTo(2000.25f, 700.5f);
    EXPECT_EQ(board.atomLeft(6), 1900.25f);
    EXPECT_EQ(board.atomTop(6), 670.5f);
    board.moveTo(2100, 600);
    EXPECT_EQ(board.atomLeft(6), 2000);
    EXPECT_EQ(board.atomTop(6), 570);
    board.release(MouseButton::Left);
    EXPECT_EQ(board.zOrder().back(), 6) << "stays on top after the drag";
}

// Platz maps a tile to its slot and Belegung a slot to its tile; both must be reset, or the two
// would contradict each other.
TEST_F(Drag, AClickSendsAPlacedTileHome) {
    starte();
    lege(3, 7);
    ASSERT_EQ(puzzle.stand().Platz[3], 7);
    board.clickAtom(3);
    EXPECT_EQ(puzzle.stand().Platz[3], -1);
    EXPECT_EQ(puzzle.stand().Belegung[7], -1);
    EXPECT_EQ(board.atomLeft(3), 840 + 720 * 3);
    EXPECT_EQ(board.atomTop(3), 1080);
}

TEST_F(Drag, TheTestIsOfferedExactlyWhenEveryTileLiesInASlot) {
    starte();
    for (int i = 0; i < 10; ++i) {
        lege(i, i);
        EXPECT_FALSE(board.ergebnisEnabled());
        EXPECT_FALSE(board.mTestEnabled());
    }
    lege(10, 10);
    EXPECT_TRUE(board.ergebnisEnabled());
    EXPECT_TRUE(board.mTestEnabled());

    board.clickAtom(5); // back to the rack by a click
    EXPECT_FALSE(board.ergebnisEnabled());
    EXPECT_FALSE(board.mTestEnabled());
    lege(5, 5);
    EXPECT_TRUE(board.mTestEnabled());
    board.drag(0, 840, 1080); // back to the rack by a drag
    EXPECT_FALSE(board.ergebnisEnabled());
    EXPECT_FALSE(board.mTestEnabled());
}

TEST_F(Drag, ASecondButtonDuringADragChangesNothing) {
    starte();
    // Leaves slot 0 as the only free one, so dropping tile 0 there completes the row and enables
    // the test.
    for (int i = 1; i < 11; ++i) {
        lege(i, i);
    }
    board.pressOnAtom(0, 100, 100, MouseButton::Left);
    board.moveTo(board.slotLeft(0) + 100, board.slotTop(0) + 100);
    board.press(MouseButton::Right);
    EXPECT_EQ(puzzle.stand().StartX, 100) << "the second press does not grab again";
    EXPECT_EQ(puzzle.stand().ZiehAtom, 0);
    // The first release, of either button, drops the tile.
    board.release(MouseButton::Right);
    EXPECT_FALSE(puzzle.stand().Ziehen);
    EXPECT_EQ(puzzle.stand().Platz[0], 0);
    EXPECT_TRUE(board.ergebnisEnabled());
    // Still captured: the move reaches tile 0 but no drag is going on.
    board.moveTo(5000, 5000);
    EXPECT_EQ(board.atomLeft(0), board.slotLeft(0));
    // A release without a drag: handled as another drop, it would find slot 0 held by tile 0 and
    // send the tile home.
    board.release(MouseButton::Left);
    EXPECT_EQ(puzzle.stand().Platz[0], 0);
    EXPECT_TRUE(board.ergebnisEnabled());
    EXPECT_TRUE(board.mTestEnabled());
}

TEST_F(Drag, AMoveOverAnotherTileOrWithoutADragIsIgnored) {
    starte();
    board.moveTo(840 + 720 * 2 + 100, 1100); // hover, no button
    // Called on the puzzle directly, to hand it a move for a tile that no press has grabbed.
    puzzle.AtomMouseMove(2, MouseButton::Left, KeinModifier, 500, 500);
    EXPECT_EQ(board.atomLeft(2), 840 + 720 * 2);
    board.pressOnAtom(2, 100, 100);
    puzzle.AtomMouseMove(3, MouseButton::Left, KeinModifier, 500, 500);
    EXPECT_EQ(board.atomLeft(3), 840 + 720 * 3);
    EXPECT_EQ(board.atomLeft(2), 840 + 720 * 2);
}

// The row still counts the held tile as placed and the test stays offered until the drop:
// a test then would judge a row that the player is changing.
TEST_F(Drag, NoTestRunsWhileATileIsHeld) {
    starte();
    lege(skript::Reihenfolge);
    board.pressOnAtom(4, 100, 100);
    board.moveTo(3000, 900);
    ASSERT_TRUE(board.mTestEnabled());
    // true only says that the click was taken; that no test ran shows in the missing message and
    // in Versuche staying 0.
    EXPECT_TRUE(board.clickErgebnis());
    EXPECT_TRUE(board.chooseMTest());
    EXPECT_TRUE(board.messages().empty());
    EXPECT_EQ(puzzle.stand().Versuche, 0);
    EXPECT_TRUE(puzzle.stand().Ziehen);

    // The corner is at 2900, 800, below the tipping height of 600, so the tile goes home and the
    // row has a gap.
    board.release(MouseButton::Left);
    EXPECT_FALSE(board.mTestEnabled());
    lege(4, 4);
    ASSERT_TRUE(board.clickErgebnis());
    EXPECT_EQ(texte(), (std::vector<std::string>{"Gratulation! Du hast das Rätsel gelöst!"}));
}

// Once a held tile outlived its game, the first drag of the next one was lost.
TEST_F(Drag, ANewGameEndsTheDragAndItsFirstDragLands) {
    starte();
    lege(2, 5);
    board.pressOnAtom(2, 100, 100);
    board.moveTo(4000, 900);
    ASSERT_TRUE(board.landing().has_value());
    neuesSpiel();
    EXPECT_FALSE(puzzle.stand().Ziehen);
    EXPECT_FALSE(board.landing().has_value()) << "the mark outlived the drag";
    EXPECT_EQ(board.atomLeft(2), 840 + 720 * 2) << "the held tile went home with the others";
    board.moveTo(6000, 300);
    EXPECT_EQ(board.atomLeft(2), 840 + 720 * 2) << "the button is still held, but no drag";
    // No drag is left for this release to finish; with the pointer at 6000, 300 a drop would have
    // put the tile into slot 8.
    board.release(MouseButton::Left);
    EXPECT_EQ(puzzle.stand().Platz[2], -1);
    EXPECT_FALSE(board.mTestEnabled());

    lege(2, 7);
    EXPECT_EQ(puzzle.stand().Platz[2], 7);
    EXPECT_EQ(board.atomLeft(2), board.slotLeft(7));
}

} // namespace
} // namespace quirlex
