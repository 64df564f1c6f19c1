// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quirlex {
namespace {

using Hint = GameFixture;

const char* const Geloest = "Gratulation! Du hast das Rätsel gelöst!";

// Tile i shows piece Austeilung[i], so that no tile shows the piece of its own slot.
constexpr std::array<int, 11> Austeilung{3, 7, 0, 4, 8, 1, 5, 9, 2, 6, 10};
// (2-3)*(4+1) in slot order, by piece: a full wrong row.
constexpr std::array<int, 11> Falsch{0, 1, 8, 3, 4, 5, 6, 7, 2, 9, 10};

// The tile that shows piece `teil` of the puzzle.
int zeigt(int teil) {
    return static_cast<int>(std::find(Austeilung.begin(), Austeilung.end(), teil) -
                            Austeilung.begin());
}

// The tiles of a row given by piece.
std::array<int, 11> kacheln(const std::array<int, 11>& teile) {
    std::array<int, 11> tiles{};
    std::ranges::transform(teile, tiles.begin(), zeigt);
    return tiles;
}

// Where every tile must stand for the placement it has.
void erwartePositionen(const Spiel& spiel) {
    for (int t = 0; t < 11; ++t) {
        const int s = spiel.puzzle.stand().Platz[t];
        EXPECT_EQ(spiel.board.atomLeft(t), s >= 0 ? 120 + 720 * s : 840 + 720 * t) << t;
        EXPECT_EQ(spiel.board.atomTop(t), s >= 0 ? 240 : 1080) << t;
    }
}

bool vollBelegt(const Spielstand& stand) {
    return std::ranges::none_of(stand.Belegung, [](std::int16_t t) { return t < 0; });
}

TEST_F(Hint, ElevenHintsFillTheRowFromTheLeftAndTheTestSolvesIt) {
    starte(skript::Beispiel, Austeilung);
    EXPECT_TRUE(board.mTippEnabled());
    for (int n = 0; n < 11; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(board.chooseTipp());
        const Spielstand& stand = puzzle.stand();
        for (int s = 0; s < 11; ++s) {
            EXPECT_EQ(stand.Belegung[s] >= 0, s <= n) << "slot " << s;
        }
        // Raised like a dragged tile, and dropped like one.
        EXPECT_EQ(board.zOrder().back(), stand.Belegung[n]);
        EXPECT_FALSE(stand.Ziehen);
        erwartePositionen(*this);
        EXPECT_EQ(board.mTestEnabled(), n == 10);
        EXPECT_EQ(board.ergebnisEnabled(), n == 10);
    }
    // A full winning row: the hint moves nothing more, however often it is asked.
    const auto reihe = puzzle.stand().Belegung;
    ASSERT_TRUE(board.chooseTipp());
    ASSERT_TRUE(board.chooseTipp());
    EXPECT_EQ(puzzle.stand().Belegung, reihe);
    EXPECT_TRUE(board.mTestEnabled());
    EXPECT_TRUE(board.messages().empty());
    EXPECT_EQ(puzzle.stand().Versuche, 0);
    EXPECT_EQ(board.caption(), "Quirlex");

    ASSERT_TRUE(board.chooseMTest());
    EXPECT_EQ(texte(), std::vector<std::string>{Geloest});
    EXPECT_EQ(board.caption(), "Quirlex 1 Spiel(e) davon 1 gelöst.");
    EXPECT_FALSE(board.mTippEnabled());
    EXPECT_FALSE(board.chooseTipp());
}

TEST_F(Hint, AWrongTileGoesHomeAndTheRightOnesStay) {
    starte(skript::Beispiel, Austeilung);
    lege(zeigt(0), 0); // "(" can begin a winning row
    lege(zeigt(5), 1); // "*" after "(" begins none
    ASSERT_TRUE(board.chooseTipp());
    EXPECT_EQ(puzzle.stand().Platz[zeigt(5)], -1);
    EXPECT_EQ(puzzle.stand().Platz[zeigt(0)], 0);
    erwartePositionen(*this);
    // Now the row can be completed: the next hint fills slot 1.
    ASSERT_TRUE(board.chooseTipp());
    EXPECT_GE(puzzle.stand().Belegung[1], 0);
    EXPECT_EQ(puzzle.stand().Platz[zeigt(0)], 0);
}

TEST_F(Hint, AFullWrongRowIsTakenApartWithoutCountingAndThenSolved) {
    starte(skript::Beispiel, Austeilung);
    ASSERT_TRUE(teste(kacheln(Falsch)));
    ASSERT_EQ(puzzle.stand().Versuche, 1);
    const std::size_t meldungen = board.messages().size();

    ASSERT_TRUE(board.chooseTipp());
    // The first move sends a tile home, so the test is off as after any such drop.
    EXPECT_FALSE(vollBelegt(puzzle.stand()));
    EXPECT_FALSE(board.mTestEnabled());
    EXPECT_FALSE(board.ergebnisEnabled());
    int schritte = 1;
    while (!vollBelegt(puzzle.stand()) && schritte < 22) {
        ASSERT_TRUE(board.chooseTipp());
        ++schritte;
    }
    ASSERT_TRUE(vollBelegt(puzzle.stand())) << "after " << schritte << " hints";
    erwartePositionen(*this);
    EXPECT_EQ(puzzle.stand().Versuche, 1);
    EXPECT_EQ(board.messages().size(), meldungen);
    EXPECT_EQ(board.caption(), "Quirlex");

    ASSERT_TRUE(board.chooseMTest());
    EXPECT_EQ(texte().back(), Geloest);
    EXPECT_EQ(puzzle.stand().Geloest, 1);
}

// With two equal numbers, the tile of either may stand where the other belongs.
TEST_F(Hint, ATwinStandingInItsTwinsPlaceIsNotWrong) {
    const skript::Versuch zwillinge{{2, 2, 4, 1}, "+*-", {0, 5}, {4, 10}}; // (2+2)*(4-1)
    starte(zwillinge, Austeilung);
    const int zweite = zeigt(3); // the "2" of slot 3, put where the first "2" belongs
    lege(zweite, 1);
    while (!vollBelegt(puzzle.stand())) {
        const auto vorher = puzzle.stand().Platz;
        ASSERT_TRUE(board.chooseTipp());
        ASSERT_NE(puzzle.stand().Platz, vorher) << "the hint moved nothing";
        ASSERT_EQ(puzzle.stand().Platz[zweite], 1) << "the twin was sent home";
    }
    ASSERT_TRUE(board.chooseMTest());
    EXPECT_EQ(texte(), std::vector<std::string>{Geloest});
}

TEST_F(Hint, NothingHappensWhileATileIsHeld) {
    starte(skript::Beispiel, Austeilung);
    lege(zeigt(5), 0);
    board.pressOnAtom(3, 100, 100);
    board.moveTo(4000, 600);
    const float left = board.atomLeft(3);
    ASSERT_TRUE(board.chooseTipp());
    EXPECT_TRUE(puzzle.stand().Ziehen);
    EXPECT_EQ(puzzle.stand().ZiehAtom, 3);
    EXPECT_EQ(board.atomLeft(3), left);
    EXPECT_EQ(puzzle.stand().Platz[zeigt(5)], 0);
    board.release(MouseButton::Left);
    ASSERT_TRUE(board.chooseTipp());
    EXPECT_EQ(puzzle.stand().Platz[zeigt(5)], -1);
}

TEST_F(Hint, AnEndedGameTakesNoHintAndTheNextGameGetsItsOwn) {
    starte(skript::Beispiel, Austeilung);
    ASSERT_TRUE(board.chooseTipp()); // works out the rows of the first puzzle
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(teste(kacheln(Falsch)));
    }
    ASSERT_EQ(puzzle.stand().Spiele, 1);
    EXPECT_FALSE(board.mTippEnabled());
    const auto belegung = puzzle.stand().Belegung;
    puzzle.MTipp(); // also when called past the disabled item
    EXPECT_EQ(puzzle.stand().Belegung, belegung);

    // (5*6)+(7-8): other pieces, so rows of the last puzzle would place nothing.
    neuesSpiel({{5, 6, 7, 8}, "*+-", {0, 5}, {4, 10}}, Austeilung);
    EXPECT_TRUE(board.mTippEnabled());
    for (int n = 0; n < 11; ++n) {
        ASSERT_TRUE(board.chooseTipp());
    }
    ASSERT_TRUE(vollBelegt(puzzle.stand()));
    ASSERT_TRUE(board.chooseMTest());
    EXPECT_EQ(texte().back(), Geloest);
    EXPECT_EQ(puzzle.stand().Geloest, 1);
}

} // namespace
} // namespace quirlex
