// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <gtest/gtest.h>

namespace quirlex {
namespace {

using Art = Steuerelement::Art;
using Description = GameFixture;

Beschreibung atom(const BoardModel& board, int i) {
    return board.description({Art::Atom, i});
}
Beschreibung btom(const BoardModel& board, int j) {
    return board.description({Art::Btom, j});
}
Beschreibung ziel(const BoardModel& board) {
    return board.description({Art::Ergebnis, 0});
}

// ((-2)+3)*(4-5) = -1; tile i shows piece i.
const skript::Versuch Negativ{{-2, 3, 4, 5}, "+*-", {0, 5}, {4, 10}};

TEST_F(Description, NamesEveryControlAsTheGameGoes) {
    starte(Negativ);
    EXPECT_EQ(atom(board, 1), (Beschreibung{"Kärtchen (-2), im Regal", "(-2)", ""}));
    EXPECT_EQ(btom(board, 3), (Beschreibung{"Feld 4, leer", "", ""}));
    EXPECT_EQ(ziel(board), (Beschreibung{"Zielwert -1", "-1", ""}));

    // By mouse as by key.
    lege(1, 3);
    EXPECT_EQ(atom(board, 1), (Beschreibung{"Kärtchen (-2), in Feld 4", "(-2)", ""}));
    EXPECT_EQ(btom(board, 3), (Beschreibung{"Feld 4, Kärtchen (-2)", "(-2)", ""}));
    board.clickAtom(1);
    board.pressKey(Taste::Rechts);
    board.pressKey(Taste::Leertaste);
    EXPECT_EQ(atom(board, 1), (Beschreibung{"Kärtchen (-2), in Feld 1", "(-2)", ""}));
    EXPECT_EQ(btom(board, 3), (Beschreibung{"Feld 4, leer", "", ""}));
    EXPECT_EQ(btom(board, 10), (Beschreibung{"Feld 11, leer", "", ""}));

    board.clickAtom(1);
    lege({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(ziel(board), (Beschreibung{"Zielwert -1", "-1", "Term testen möglich"}));
    board.clickAtom(10);
    EXPECT_EQ(ziel(board).hinweis, "");
    lege(10, 10);
    EXPECT_EQ(atom(board, 10), (Beschreibung{"Kärtchen ), in Feld 11", ")", ""}));
    ASSERT_TRUE(board.clickErgebnis());
    EXPECT_EQ(ziel(board), (Beschreibung{"Zielwert -1", "-1", ""})) << "the ended game";
}

TEST_F(Description, TheRevealedSolutionIsRead) {
    starte(Negativ);
    // ((-2)+*)3(4-5)
    const std::array<int, 11> ungueltig{0, 1, 2, 5, 4, 3, 6, 7, 8, 9, 10};
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(teste(ungueltig));
    }
    ASSERT_EQ(puzzle.stand().Spiele, 1);
    EXPECT_EQ(atom(board, 5), (Beschreibung{"Kärtchen 3, in Feld 4", "3", ""}));
    EXPECT_EQ(btom(board, 3), (Beschreibung{"Feld 4, Kärtchen 3", "3", ""}));
}

TEST_F(Description, ANewGameDescribesTheNewDeal) {
    starte();
    lege(4, 0);
    neuesSpiel(Negativ);
    EXPECT_EQ(atom(board, 4), (Beschreibung{"Kärtchen ), im Regal", ")", ""}));
    EXPECT_EQ(atom(board, 1), (Beschreibung{"Kärtchen (-2), im Regal", "(-2)", ""}));
    EXPECT_EQ(btom(board, 0), (Beschreibung{"Feld 1, leer", "", ""}));
    EXPECT_EQ(ziel(board).name, "Zielwert -1");
}

} // namespace
} // namespace quirlex
