// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quirlex {
namespace {

using Art = Steuerelement::Art;
using Strings = std::vector<std::string>;
using Description = GameFixture;

// Indices count from 0 and spoken slot numbers from 1: slot 3 is read as "Feld 4".
Beschreibung atom(const BoardModel& board, int i) {
    return board.description({Art::Atom, i});
}
Beschreibung btom(const BoardModel& board, int j) {
    return board.description({Art::Btom, j});
}
// There is only one target, so its index is 0; the kind keeps it apart from tile 0 and slot 0.
Beschreibung ziel(const BoardModel& board) {
    return board.description({Art::Ergebnis, 0});
}

// ((-2)+3)*(4-5) = -1; tile i shows piece i.
const skript::Versuch Negativ{{-2, 3, 4, 5}, "+*-", {0, 5}, {4, 10}};

TEST_F(Description, NamesEveryControlAsTheGameGoes) {
    starte(Negativ);
    // The name speaks the sign as a word, while the second text keeps the tile's characters. The
    // third is the hint, empty unless there is something to do.
    EXPECT_EQ(atom(board, 1), (Beschreibung{"Kärtchen minus 2, im Regal", "(-2)", ""}));
    EXPECT_EQ(btom(board, 3), (Beschreibung{"Feld 4, leer", "", ""}));
    EXPECT_EQ(ziel(board), (Beschreibung{"Zielwert minus 1", "-1", ""}));

    // By mouse as by key.
    lege(1, 3);
    // One move changes two descriptions: the tile names its slot and the slot names its tile.
    EXPECT_EQ(atom(board, 1), (Beschreibung{"Kärtchen minus 2, in Feld 4", "(-2)", ""}));
    EXPECT_EQ(btom(board, 3), (Beschreibung{"Feld 4, Kärtchen minus 2", "(-2)", ""}));
    // The click sends tile 1 home. One step to the right then reaches that tile, and Space lays it
    // in the first free slot, slot 0, rather than back in slot 3.
    board.clickAtom(1);
    board.pressKey(Taste::Rechts);
    board.pressKey(Taste::Leertaste);
    EXPECT_EQ(atom(board, 1), (Beschreibung{"Kärtchen minus 2, in Feld 1", "(-2)", ""}));
    EXPECT_EQ(btom(board, 3), (Beschreibung{"Feld 4, leer", "", ""}));
    EXPECT_EQ(btom(board, 10), (Beschreibung{"Feld 11, leer", "", ""}));

    // Tile 1 has to leave slot 0 first, because the full row puts tile 0 there.
    board.clickAtom(1);
    lege({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // The eleventh tile makes the row testable, and only then do the name and the hint mention it.
    // Taking tile 10 away clears the hint again.
    EXPECT_EQ(ziel(board), (Beschreibung{"Zielwert minus 1, Term testen möglich", "-1",
                                         "Enter testet den Term"}));
    board.clickAtom(10);
    EXPECT_EQ(ziel(board).hinweis, "");
    lege(10, 10);
    EXPECT_EQ(atom(board, 10), (Beschreibung{"Kärtchen Klammer zu, in Feld 11", ")", ""}));
    // The row is worth 1*(-1) = -1, so this test solves the game. The row stays full, yet the hint
    // must go, since nothing can be tested any more.
    ASSERT_TRUE(board.clickErgebnis());
    EXPECT_EQ(ziel(board), (Beschreibung{"Zielwert minus 1", "-1", ""})) << "the ended game";
}

// Showing the solution changes the texts of the tiles, not their places. Tile 5 was dealt as "*"
// and lies in slot 3; afterwards it shows piece 3, the "3", and both descriptions must follow.
TEST_F(Description, TheRevealedSolutionIsRead) {
    starte(Negativ);
    // ((-2)+*)3(4-5)
    const std::array<int, 11> ungueltig{0, 1, 2, 5, 4, 3, 6, 7, 8, 9, 10};
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(teste(ungueltig));
    }
    // One game played means it has ended and the solution is on the board; without that the checks
    // below would read the player's own row.
    ASSERT_EQ(puzzle.stand().Spiele, 1);
    EXPECT_EQ(atom(board, 5), (Beschreibung{"Kärtchen 3, in Feld 4", "3", ""}));
    EXPECT_EQ(btom(board, 3), (Beschreibung{"Feld 4, Kärtchen 3", "3", ""}));
}

// Tile 4 is ")" in both deals, so its description shows that its place was reset. Tile 1 goes from
// 2 to -2 and shows that the texts are renewed as well.
TEST_F(Description, ANewGameDescribesTheNewDeal) {
    starte();
    lege(4, 0);
    neuesSpiel(Negativ);
    EXPECT_EQ(atom(board, 4), (Beschreibung{"Kärtchen Klammer zu, im Regal", ")", ""}));
    EXPECT_EQ(atom(board, 1), (Beschreibung{"Kärtchen minus 2, im Regal", "(-2)", ""}));
    EXPECT_EQ(btom(board, 0), (Beschreibung{"Feld 1, leer", "", ""}));
    EXPECT_EQ(ziel(board).name, "Zielwert minus 1");
}

// Tile i shows piece i of ((-2)+3)*(4-5): ( (-2) + 3 ) * ( 4 - 5 ).
TEST_F(Description, EveryMoveIsAnnouncedOnceAsItHappens) {
    starte(Negativ);
    EXPECT_EQ(board.announcements(), Strings{"Neues Rätsel, Zielwert minus 1"});
    // Returns the announcements made since its previous call and moves its mark to the end. Each
    // call therefore uses up what it returns, and a step left unread would show up in the next
    // comparison.
    auto danach = [this, bisher = board.announcements().size()]() mutable {
        const Strings neu(board.announcements().begin() + static_cast<std::ptrdiff_t>(bisher),
                          board.announcements().end());
        bisher = board.announcements().size();
        return neu;
    };
    danach();

    board.pressKey(Taste::Rechts);
    EXPECT_EQ(danach(), Strings{}) << "moving the frame changes nothing on the board";
    board.pressKey(Taste::Leertaste);
    EXPECT_EQ(danach(), Strings{"Kärtchen minus 2 in Feld 1"});
    board.pressKey(Taste::Rueckschritt);
    EXPECT_EQ(danach(), Strings{"Kärtchen minus 2 zurück im Regal"});
    lege(3, 5);
    EXPECT_EQ(danach(), Strings{"Kärtchen 3 in Feld 6"}) << "by mouse as by key";
    // Moving from slot to slot is one announcement, with no return to the shelf in between.
    lege(3, 2);
    EXPECT_EQ(danach(), Strings{"Kärtchen 3 in Feld 3"});
    board.clickAtom(3);
    EXPECT_EQ(danach(), Strings{"Kärtchen 3 zurück im Regal"});
    // The tip lays the first piece of the solution in slot 0, which is why typing goes on at slot
    // 1.
    ASSERT_TRUE(board.chooseTipp());
    EXPECT_EQ(danach(), Strings{"Kärtchen Klammer auf in Feld 1"});

    // Typing: a beginning that waits, then a key that fits no tile.
    board.typeText("(");
    // "(" could be the bracket tile or the start of "(-2)", so it waits instead of being laid.
    EXPECT_EQ(danach(), Strings{"Getippt: Klammer auf"});
    EXPECT_EQ(board.typed(), "(");
    EXPECT_EQ(board.typedSlot(), 1) << "where the tile will go";
    board.typeText("x");
    // "x" cannot continue "(-2)", so the waiting "(" is settled as the bracket and laid first;
    // only then is "x" refused.
    EXPECT_EQ(danach(), (Strings{"Kärtchen Klammer auf in Feld 2", "Kein Kärtchen für x"}));
    EXPECT_EQ(board.typed(), "");
    EXPECT_EQ(board.typedSlot(), -1);
    board.typeText("(");
    EXPECT_EQ(danach(), Strings{"Getippt: Klammer auf"});
    // With a beginning waiting, Backspace drops just that; the bracket laid in slot 1 stays.
    board.pressKey(Taste::Rueckschritt);
    EXPECT_EQ(danach(), Strings{}) << "Backspace takes the typed beginning back";
    EXPECT_EQ(board.typed(), "");

    // Two slots are taken, and this text names the nine tiles left: (-2) + 3 ) * 4 - 5 ). With
    // both bracket tiles "(" already laid, it fills slots 2 to 10.
    board.typeText("(-2)+3)*4-5)");
    const Strings voll = danach();
    // Guards the index below: with fewer than two entries, size() - 2 would wrap round to a huge
    // unsigned number.
    ASSERT_GE(voll.size(), 2U);
    EXPECT_EQ(voll[voll.size() - 2], "Kärtchen Klammer zu in Feld 11");
    EXPECT_EQ(voll.back(), "Reihe voll, Term testen möglich");
    board.pressKey(Taste::Rueckschritt);
    EXPECT_EQ(danach(), Strings{"Kärtchen Klammer zu zurück im Regal"});
    board.typeText(")");
    // Filling the row again announces again that it can be tested, not just the first time.
    EXPECT_EQ(danach(),
              (Strings{"Kärtchen Klammer zu in Feld 11", "Reihe voll, Term testen möglich"}));

    neuesSpiel(Negativ);
    EXPECT_EQ(danach(), Strings{"Neues Rätsel, Zielwert minus 1"})
        << "the tiles going home with the old game are no news";
}

TEST_F(Description, ARefusedKeyIsSaidAsTyped) {
    starte(Negativ);
    const struct {
        const char* getippt;
        const char* ansage;
    } faelle[] = {
        {"7", "Kein Kärtchen für 7"},
        {"/", "Kein Kärtchen für geteilt durch"},
        {"ä", "Kein Kärtchen für dieses Zeichen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        // Beeps add up over the cases, so each refusal is measured against the count just before
        // it. "ä" takes more than one byte in UTF-8 but must give a single beep.
        const int piepser = board.beeps();
        board.typeText(f.getippt);
        EXPECT_EQ(board.announcements().back(), f.ansage);
        EXPECT_EQ(board.beeps(), piepser + 1);
    }
}

// The solution is read in slot order, so the tile (-2) and the operator "-" are both spoken with
// "minus". Boxes and announcements are kept in separate lists, and each is checked by its own last
// entry.
TEST_F(Description, TheShownSolutionIsAnnouncedInOrderAfterTheLastBox) {
    starte(Negativ);
    // ((-2)+*)3(4-5)
    const std::array<int, 11> ungueltig{0, 1, 2, 5, 4, 3, 6, 7, 8, 9, 10};
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(teste(ungueltig));
    }
    EXPECT_EQ(board.announcements().back(),
              "Lösung: Klammer auf minus 2 plus 3 Klammer zu mal Klammer auf 4 minus 5 Klammer zu");
    EXPECT_EQ(board.messages().back().text, "Das waren drei Versuche. Hier kommt die Lösung.");
}

} // namespace
} // namespace quirlex
