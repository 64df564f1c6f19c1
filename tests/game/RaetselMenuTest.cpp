// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "puzzle/Raetselcode.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quirlex {
namespace {

const char* const Frage = "Gib den Rätselcode ein:";

// A first game on a puzzle of random draws, as a player would start it.
struct ZufallsSpiel {
    explicit ZufallsSpiel(unsigned seed) : zufall(seed) {
        board.bind(puzzle);
        puzzle.Start(Einstellungen{10, 1});
    }
    BoardModel board;
    ScriptedRandomSource zufall;
    Puzzle puzzle{board, zufall, Autor{}};
};

std::vector<std::string> captions(const BoardModel& board) {
    std::vector<std::string> texte;
    for (int i = 0; i < 11; ++i) {
        texte.push_back(board.atomCaption(i));
    }
    return texte;
}

// Three failed tests: the tiles in slot order as they are, which the solution then relabels.
void dreiMalFalsch(BoardModel& board) {
    for (int i = 0; i < 11; ++i) {
        board.drag(i, board.slotLeft(i), board.slotTop(i));
    }
    for (int n = 0; n < 3 && board.clickErgebnis(); ++n) {
    }
}

TEST(RaetselMenu, ACopiedCodeEnteredInAnotherGameGivesTheSamePuzzle) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        ZufallsSpiel erstes(seed);
        erstes.puzzle.MRaetselcodeKopieren();
        const std::string code = erstes.board.clipboardText();
        EXPECT_EQ(code, erstes.puzzle.Raetselcode());
        ASSERT_EQ(erstes.board.messages().size(), 1u);
        EXPECT_NE(erstes.board.messages()[0].text.find(code), std::string::npos);
        // A screen reader spells it instead, so that it can be written down.
        const std::string vorgelesen = erstes.board.messagesSpoken()[0];
        EXPECT_EQ(vorgelesen.find(code), std::string::npos);
        EXPECT_NE(vorgelesen.find(RaetselcodeBuchstabiert(code) + "."), std::string::npos);

        ZufallsSpiel zweites(seed + 100);
        const int reseeds = zweites.zufall.reseeds();
        zweites.board.answerInput(code);
        zweites.puzzle.MRaetselcodeEingeben();
        EXPECT_EQ(zweites.zufall.reseeds(), reseeds) << "a code draws nothing";
        EXPECT_EQ(captions(zweites.board), captions(erstes.board));
        EXPECT_EQ(zweites.board.ergebnisCaption(), erstes.board.ergebnisCaption());
        EXPECT_EQ(zweites.puzzle.Raetselcode(), code);
        EXPECT_TRUE(zweites.board.messages().empty());
        EXPECT_EQ(zweites.board.inputs(),
                  (std::vector<BoardModel::Eingabe>{{Frage, "Quirlex", ""}}));

        // The same solution after three failed tests, on the same tiles.
        dreiMalFalsch(erstes.board);
        dreiMalFalsch(zweites.board);
        EXPECT_EQ(captions(zweites.board), captions(erstes.board));
        EXPECT_EQ(zweites.board.caption(), "Quirlex 1 Spiel(e) davon 0 gelöst.");
    }
}

// A wrong code is answered with the reason and asked for again with the text as typed;
// "Abbrechen" then leaves the game as it was.
TEST(RaetselMenu, AWrongCodeIsExplainedAndAbbrechenChangesNothing) {
    ZufallsSpiel spiel(7);
    spiel.board.drag(3, spiel.board.slotLeft(0), spiel.board.slotTop(0));
    const std::vector<std::string> vorher = captions(spiel.board);
    const std::string ziel = spiel.board.ergebnisCaption();
    const std::string code = spiel.puzzle.Raetselcode();
    std::string vertippt = code;
    vertippt[2] = vertippt[2] == 'A' ? 'B' : 'A';
    spiel.board.answerInput(vertippt);
    spiel.board.answerInput("");
    spiel.board.cancelInput();
    spiel.puzzle.MRaetselcodeEingeben();

    EXPECT_EQ(spiel.board.inputs(),
              (std::vector<BoardModel::Eingabe>{
                  {Frage, "Quirlex", ""}, {Frage, "Quirlex", vertippt}, {Frage, "Quirlex", ""}}));
    ASSERT_EQ(spiel.board.messages().size(), 2u);
    EXPECT_EQ(spiel.board.messages()[0].text, RaetselcodeLesen(vertippt).fehler);
    // What was typed comes back into the box; a screen reader hears it spelled first.
    EXPECT_EQ(spiel.board.messagesSpoken()[0], RaetselcodeLesen(vertippt).fehler + " Eingegeben: " +
                                                   RaetselcodeBuchstabiert(vertippt) + ".");
    EXPECT_EQ(spiel.board.messages()[1].text,
              "Das ist kein Rätselcode: Es wurde nichts eingegeben.");
    EXPECT_EQ(spiel.board.messagesSpoken()[1], "") << "nothing to spell";
    EXPECT_EQ(captions(spiel.board), vorher);
    EXPECT_EQ(spiel.board.ergebnisCaption(), ziel);
    EXPECT_EQ(spiel.puzzle.stand().Platz[3], 0) << "the placed tile stays";
    EXPECT_EQ(spiel.puzzle.Raetselcode(), code);
}

// A game from a code is a game like any other: solved, it counts in the caption; the
// player's settings stay.
TEST_F(GameFixture, AGameFromACodeCountsLikeAnyOther) {
    starte();
    const std::string code = puzzle.Raetselcode();
    const std::vector<std::string> ausgeteilt = captions();
    neuesSpiel(skript::Beispiel, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    board.answerInput(code);
    puzzle.MRaetselcodeEingeben();
    EXPECT_EQ(captions(), ausgeteilt) << "dealt as in the first game";
    EXPECT_EQ(board.ergebnisCaption(), "15");
    lege(skript::Reihenfolge);
    ASSERT_TRUE(board.clickErgebnis());
    EXPECT_EQ(board.caption(), "Quirlex 1 Spiel(e) davon 1 gelöst.");
    EXPECT_EQ(puzzle.stand().MaxBetrag, 10);
    EXPECT_EQ(puzzle.stand().Stellen, 0);
    EXPECT_TRUE(board.savedSettings().empty());
}

} // namespace
} // namespace quirlex
