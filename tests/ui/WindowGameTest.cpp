// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModalAnswerer.h"
#include "WindowFixture.h"

#include <clocale>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QLabel>

namespace quirlex::test {
namespace {

using WindowGame = WindowFixture;
using Action = ModalAnswerer::Action;

// Rows by the piece in each slot.
constexpr std::array<int, 11> Loesung{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// (3+2)*(4-1): another arrangement with the value 15.
constexpr std::array<int, 11> Getauscht{0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10};
// (2-3)*(4+1) = -5
constexpr std::array<int, 11> Falsch{0, 1, 8, 3, 4, 5, 6, 7, 2, 9, 10};
// (2+*)3(4-1)
constexpr std::array<int, 11> Ungueltig{0, 1, 2, 5, 4, 3, 6, 7, 8, 9, 10};

// A failed test with each row: the sentence, and a second line that ends with the tries
// left after it, if any.
const QString NichtGueltig = QStringLiteral("Der Term ist nicht gültig!\n"
                                            "Zwei Rechenzeichen stehen nebeneinander.");
const QString NichtRichtig = QStringLiteral("Leider ist der eingegebene Term nicht richtig.\n"
                                            "Dein Term ergibt -5.");
const QString Gratulation = QStringLiteral("Gratulation! Du hast das Rätsel gelöst!");
// Comes in a box of its own after the report of the third failure, so three failed tests give four
// messages.
const QString DreiVersuche = QStringLiteral("Das waren drei Versuche. Hier kommt die Lösung.");

// Checks the boxes recorded so far and passes when there are none, so callers compare messages()
// first.
void expectPlainMessageBoxes(const ModalAnswerer& answerer) {
    for (const ModalAnswerer::Box& box : answerer.boxes()) {
        SCOPED_TRACE(box.text.toStdString());
        EXPECT_FALSE(box.input);
        EXPECT_EQ(box.title, "Quirlex");
        EXPECT_EQ(box.buttons, QStringList{"OK"});
        EXPECT_FALSE(box.icon);
    }
}

TEST_F(WindowGame, TheTestIsOfferedExactlyWhileEverySlotHoldsATile) {
    // Fills slots 0 to 9 and leaves slot 10 empty, the last state in which the test must still be
    // refused.
    for (int s = 0; s < 10; ++s) {
        dragToSlot(atomShowing(s), s);
    }
    EXPECT_FALSE(ergebnis()->isEnabled());
    EXPECT_FALSE(action("MTest")->isEnabled());
    dragToSlot(atomShowing(10), 10);
    EXPECT_TRUE(ergebnis()->isEnabled());
    EXPECT_TRUE(action("MTest")->isEnabled());
    // A click on a placed tile takes it out of its slot, so slot 4 is empty again and both
    // controls must go off.
    click(atom(atomShowing(4)));
    EXPECT_FALSE(ergebnis()->isEnabled());
    EXPECT_FALSE(action("MTest")->isEnabled());
}

// How the test is asked for.
enum class Weg { KlickAufErgebnis, MenuTermTesten };

// One row of the table below: how the term is laid and tested, then the message, caption and
// enabled state expected afterwards.
struct Ausgang {
    const char* was;
    std::array<int, 11> reihe;
    Weg weg;
    QString meldung;
    QString titel;
    bool spielZuEnde;
};

TEST_F(WindowGame, EachTestReportsItsOutcomeAndUpdatesTheCaption) {
    // The cases share one window and one game, so their order matters: the first failure leaves 2
    // tries, the second leaves 1, and the third try solves the puzzle.
    const Ausgang faelle[]{
        {"wrong", Falsch, Weg::KlickAufErgebnis, NichtRichtig + " Noch 2 Versuche.", "Quirlex",
         false},
        {"invalid", Ungueltig, Weg::MenuTermTesten, NichtGueltig + " Noch 1 Versuch.", "Quirlex",
         false},
        {"solved by another arrangement", Getauscht, Weg::KlickAufErgebnis, Gratulation,
         QStringLiteral("Quirlex 1 Spiel(e) davon 1 gelöst."), true},
    };
    for (const Ausgang& fall : faelle) {
        SCOPED_TRACE(fall.was);
        for (int i = 0; i < 11; ++i) {
            // Platz gives the slot of a tile, or -1 while it is on the rack. Only placed tiles are
            // clicked, so that the next row starts from an empty board.
            if (window_->puzzle().stand().Platz[static_cast<std::size_t>(i)] >= 0) {
                click(atom(i)); // back to the rack
            }
        }
        placeRow(fall.reihe);
        ASSERT_TRUE(ergebnis()->isEnabled());
        // Must exist before the test is asked for, because the box opens and is answered during
        // that call. A new one per case keeps the messages of earlier cases out of the comparison.
        ModalAnswerer answerer;
        if (fall.weg == Weg::KlickAufErgebnis) {
            click(ergebnis());
        } else {
            action("MTest")->trigger();
        }
        EXPECT_EQ(answerer.messages(), QStringList{fall.meldung});
        expectPlainMessageBoxes(answerer);
        EXPECT_EQ(window_->windowTitle(), fall.titel);
        EXPECT_EQ(ergebnis()->isEnabled(), !fall.spielZuEnde);
        EXPECT_EQ(action("MTest")->isEnabled(), !fall.spielZuEnde);
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(atom(i)->isEnabled(), !fall.spielZuEnde) << "tile " << i;
        }
    }
}

TEST_F(WindowGame, TheThirdFailureShowsTheSolutionAndEndsTheGame) {
    // The row is laid once and tested three times, so this also shows that a failed test leaves
    // the tiles in their slots.
    placeRow(Falsch);
    ModalAnswerer answerer;
    click(ergebnis());
    action("MTest")->trigger();
    click(ergebnis());
    EXPECT_EQ(answerer.messages(),
              (QStringList{NichtRichtig + " Noch 2 Versuche.", NichtRichtig + " Noch 1 Versuch.",
                           NichtRichtig, DreiVersuche}));
    expectPlainMessageBoxes(answerer);
    const Spielstand& stand = window_->puzzle().stand();
    for (int s = 0; s < 11; ++s) {
        SCOPED_TRACE(testing::Message() << "slot " << s);
        // Belegung is the reverse of Platz: the tile in a slot, or -1 if it is empty. The check
        // that follows keeps -1 from being used as an index.
        const int t = stand.Belegung[static_cast<std::size_t>(s)];
        ASSERT_GE(t, 0);
        // Compares captions and not tile numbers, because both brackets occur twice: pieces 0 and
        // 6 are "(", so either tile is right in either slot.
        EXPECT_EQ(atom(t)->text(), Teile[static_cast<std::size_t>(s)]);
    }
    EXPECT_EQ(window_->windowTitle(), "Quirlex 1 Spiel(e) davon 0 gelöst.");
}

TEST_F(WindowGame, AfterTheEndNothingReactsUntilANewGame) {
    placeRow(Loesung);
    {
        // Lives only in this block, so that the answerer below starts without the congratulation
        // and its empty list proves that nothing opened.
        ModalAnswerer answerer;
        click(ergebnis());
        ASSERT_EQ(answerer.messages(), QStringList{Gratulation});
    }
    const QPoint slot2 = atom(atomShowing(2))->pos();
    ModalAnswerer answerer;
    click(ergebnis());
    action("MTest")->trigger();
    // The target (152, 72) is on the rack, so a tile that still followed the mouse would leave its
    // slot.
    drag(atomShowing(2), QPoint(56 + 48 * 2, 72));
    EXPECT_TRUE(answerer.boxes().empty());
    EXPECT_EQ(atom(atomShowing(2))->pos(), slot2);
    EXPECT_EQ(window_->windowTitle(), "Quirlex 1 Spiel(e) davon 1 gelöst.");

    action("MNeu")->trigger();
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(atom(i)->isEnabled());
        // The home places are 48 pixels apart from x = 56 on: tile 0 at 56, tile 10 at 536.
        EXPECT_EQ(atom(i)->pos(), QPoint(56 + 48 * i, 72));
    }
    EXPECT_FALSE(ergebnis()->isEnabled());
    // Starting a game changes no figure in the caption, which counts games that have ended.
    EXPECT_EQ(window_->windowTitle(), "Quirlex 1 Spiel(e) davon 1 gelöst.");
}

TEST_F(WindowGame, TippPlacesTilesLikeDropsAndIsOffOnceTheGameEnds) {
    ASSERT_TRUE(action("MTipp")->isEnabled());
    const Spielstand& stand = window_->puzzle().stand();
    for (int n = 0; n < 11; ++n) {
        SCOPED_TRACE(n);
        action("MTipp")->trigger();
        // The hints fill the row from the left, so after hint n slot n must hold a tile. The
        // reference taken above shows the current state in each pass.
        const int t = stand.Belegung[static_cast<std::size_t>(n)];
        ASSERT_GE(t, 0);
        EXPECT_EQ(atom(t)->pos(), btom(n)->pos());
        // Only the eleventh hint, n = 10, completes the row and makes the test available.
        EXPECT_EQ(action("MTest")->isEnabled(), n == 10);
        EXPECT_EQ(ergebnis()->isEnabled(), n == 10);
    }
    ModalAnswerer answerer;
    action("MTest")->trigger();
    EXPECT_EQ(answerer.messages(), QStringList{Gratulation});
    EXPECT_FALSE(action("MTipp")->isEnabled());
    action("MNeu")->trigger();
    EXPECT_TRUE(action("MTipp")->isEnabled());
}

TEST_F(WindowGame, MaximumAsksUntilItGetsANumberAndLeavesThePuzzleAlone) {
    ModalAnswerer answerer;
    // The answers are used in order, one for each box. A word and an empty text make the box ask
    // again; -7 is a number and ends the asking.
    answerer.answer({Action::Ok, QStringLiteral("zehn")});
    answerer.answer({Action::Ok, {}});
    answerer.answer({Action::Ok, QStringLiteral("-7")});
    action("MMax")->trigger();
    ASSERT_EQ(answerer.boxes().size(), 3u);
    EXPECT_EQ(answerer.answersLeft(), 0u);
    for (const ModalAnswerer::Box& box : answerer.boxes()) {
        EXPECT_TRUE(box.input);
        EXPECT_EQ(box.title, "Quirlex");
        EXPECT_EQ(box.text, "Gebe den maximalen Betrag der Zahlen ein");
        // The default stays 10 in all three boxes, so a refused answer is not carried into the
        // next one.
        EXPECT_EQ(box.defaultText, "10");
        EXPECT_EQ(box.buttons, (QStringList{"OK", "Abbrechen"}));
    }
    // The sign is dropped: -7 gives the magnitude 7. Such small whole numbers are exact in a
    // float, so comparing for equality works.
    EXPECT_EQ(window_->puzzle().stand().MaxBetrag, 7.0f);

    answerer.answer({Action::Ok, QStringLiteral("3")});
    action("MMax")->trigger();
    // The list goes on growing across both calls, so back() is the fourth box. It offers the value
    // set before.
    EXPECT_EQ(answerer.boxes().back().defaultText, "7");
    EXPECT_EQ(window_->puzzle().stand().MaxBetrag, 3.0f);

    // The dealt puzzle has a 4, which is above the new maximum of 3. It must stay as it is, since
    // the setting leaves the current game alone.
    EXPECT_EQ(ergebnis()->text(), "15");
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(atom(i)->text(), Teile[static_cast<std::size_t>(Austeilung[i])]);
    }
}

// A player who opened the box by mistake gets out of it, also after a wrong answer.
TEST_F(WindowGame, MaximumCancelledKeepsTheMagnitudeAndClosesTheBox) {
    const Action wege[] = {Action::Cancel, Action::Escape, Action::Close};
    for (const Action weg : wege) {
        SCOPED_TRACE(static_cast<int>(weg));
        ModalAnswerer answerer;
        answerer.answer({Action::Ok, QStringLiteral("x")});
        // The box is left with a valid number in its field. If that were taken, the magnitude
        // would be 4 and not the 10 expected below.
        answerer.answer({weg, QStringLiteral("4")});
        action("MMax")->trigger();
        EXPECT_EQ(answerer.boxes().size(), 2u);
        EXPECT_EQ(answerer.answersLeft(), 0u);
        // The three ways share one window, so a value changed by one of them would also fail the
        // passes after it.
        EXPECT_EQ(window_->puzzle().stand().MaxBetrag, 10.0f);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(WindowGame, InfoNamesTheAuthorWithUmlauts) {
    ModalAnswerer answerer;
    action("MInfo")->trigger();
    // The name is the one SetUp gave to the window, so ü and ß must survive the way from there
    // into the box.
    EXPECT_EQ(answerer.messages(),
              QStringList{"Quirlex Ver. 1.0. Autor: Jürgen Weiß. Email: jw@example.org."});
    expectPlainMessageBoxes(answerer);
}

TEST_F(WindowGame, DecimalPlacesStartANewGameAndCarryTheCheckMark) {
    // Reads both check marks together, so each comparison also shows that exactly one of them is
    // set.
    const auto geprueft = [this] {
        return std::pair{action("M0")->isChecked(), action("M1")->isChecked()};
    };
    EXPECT_EQ(geprueft(), std::pair(true, false));
    // Moves tile 0 away from home first. Finding it at (56, 72) after the choice then proves that
    // a new game began.
    dragToSlot(0, 0);
    action("M1")->trigger();
    EXPECT_EQ(window_->puzzle().stand().Stellen, 1);
    EXPECT_EQ(atom(0)->pos(), QPoint(56, 72));
    EXPECT_EQ(geprueft(), std::pair(false, true));
    action("M1")->trigger(); // the checked choice again stays checked
    EXPECT_EQ(geprueft(), std::pair(false, true));
    dragToSlot(0, 0);
    action("M0")->trigger();
    EXPECT_EQ(window_->puzzle().stand().Stellen, 0);
    EXPECT_EQ(atom(0)->pos(), QPoint(56, 72));
    EXPECT_EQ(geprueft(), std::pair(true, false));
    // Games given up for a new one are not counted: the caption still has no figures after several
    // starts.
    EXPECT_EQ(window_->windowTitle(), "Quirlex");
}

TEST_F(WindowGame, EndeClosesTheWindow) {
    action("MEnde")->trigger();
    // Closing only hides the window. The fixture still holds the object, so it can be asked.
    EXPECT_FALSE(window_->isVisible());
}

// Registered once under LC_ALL=C and once under de_DE.UTF-8; QApplication takes the
// locale from the environment. The cases above must pass the same in both.
TEST(WindowLocale, TheRequestedLocaleIsInForce) {
    const char* lcAll = std::getenv("LC_ALL");
    // Has to be fatal, because a string_view must not be built from a null pointer.
    ASSERT_NE(lcAll, nullptr) << "run through CTest, which sets LC_ALL";
    const bool deutsch = std::string_view(lcAll).starts_with("de_DE");
    // If the German locale is not installed, the program stays with "C" and its point, so the
    // expected comma exposes a run that would only repeat the other one.
    EXPECT_STREQ(std::localeconv()->decimal_point, deutsch ? "," : ".")
        << "the locale " << lcAll << " is missing";
}

} // namespace
} // namespace quirlex::test
