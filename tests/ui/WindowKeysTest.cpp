// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModalAnswerer.h"
#include "WindowFixture.h"
#include "ui/FocusFrame.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QWindow>

namespace quirlex::test {
namespace {

using WindowKeys = WindowFixture;

// The keys go to the window, and Qt hands them to the widget with the keyboard focus.
void druecke(QWindow* fenster, Qt::Key taste, Qt::KeyboardModifiers mit = Qt::NoModifier) {
    QTest::keyClick(fenster, taste, mit);
}

void tippe(QWindow* fenster, const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        QTest::keyClick(fenster, *c);
    }
}

QWidget* frameOn(const QMainWindow& window) {
    auto* rahmen = window.findChild<ui::FocusFrame*>(QStringLiteral("Fokusrahmen"));
    EXPECT_NE(rahmen, nullptr);
    EXPECT_TRUE(rahmen != nullptr && rahmen->isVisible());
    return rahmen != nullptr ? rahmen->control() : nullptr;
}

TEST_F(WindowKeys, ATypedTermFillsTheRowAndEnterSolvesIt) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    ModalAnswerer answerer;
    tippe(handle(), "(2+3)*(4-1)");
    for (int s = 0; s < 11; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(atom(atomShowing(s))->pos(), btom(s)->pos());
    }
    EXPECT_TRUE(ergebnis()->isEnabled());
    druecke(handle(), Qt::Key_Return);
    EXPECT_EQ(answerer.messages(), QStringList{"Gratulation! Du hast das Rätsel gelöst!"});
    EXPECT_EQ(window_->windowTitle(), "Quirlex 1 Spiel(e) davon 1 gelöst.");
}

TEST_F(WindowKeys, TheFrameFollowsTheArrowsAndTabAndSpacePlacesTheFramedTile) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    EXPECT_EQ(frameOn(*window_), atom(0));
    druecke(handle(), Qt::Key_Right);
    EXPECT_EQ(frameOn(*window_), atom(1));
    druecke(handle(), Qt::Key_Space);
    EXPECT_EQ(atom(1)->pos(), btom(0)->pos());
    EXPECT_EQ(frameOn(*window_), atom(2));
    druecke(handle(), Qt::Key_Up);
    EXPECT_EQ(frameOn(*window_), btom(3));
    druecke(handle(), Qt::Key_Tab);
    EXPECT_EQ(frameOn(*window_), ergebnis());
    druecke(handle(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(frameOn(*window_), btom(3));
    druecke(handle(), Qt::Key_Backspace);
    EXPECT_EQ(atom(1)->pos(), QPoint(56 + 48, 72)) << "the rightmost tile went home";
}

TEST_F(WindowKeys, TheFrameMovesWithADraggedTileAndLetsTheMouseThrough) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    druecke(handle(), Qt::Key_Up);
    druecke(handle(), Qt::Key_Left);
    EXPECT_EQ(frameOn(*window_), btom(0));
    dragToSlot(4, 0); // the press lands on the frame's area of the slot, the tile is on top
    EXPECT_EQ(atom(4)->pos(), btom(0)->pos());
    EXPECT_EQ(frameOn(*window_), atom(4));
    click(atom(4)); // a click on the framed tile reaches it
    EXPECT_EQ(atom(4)->pos(), QPoint(56 + 48 * 4, 72));
    EXPECT_EQ(frameOn(*window_), btom(0));
}

// A typed beginning that waits for the next key shows, pale, where its tile will go.
TEST_F(WindowKeys, WhatIsTypedShowsInTheNextFreeSlot) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    auto* getippt = window_->findChild<QLabel*>(QStringLiteral("Getippt"));
    ASSERT_NE(getippt, nullptr);
    window_->setAtomCaption(atomShowing(0), "(-3)"); // "(" may now become "(-3)"
    tippe(handle(), "3");
    tippe(handle(), "(-");
    EXPECT_EQ(getippt->text(), "(-");
    EXPECT_TRUE(getippt->isVisible());
    EXPECT_EQ(getippt->geometry(), btom(1)->geometry());
    const QColor blass = getippt->palette().color(QPalette::WindowText);
    EXPECT_NE(blass, atom(0)->palette().color(QPalette::Active, QPalette::WindowText))
        << "it must not look like a tile";
    druecke(handle(), Qt::Key_Backspace);
    EXPECT_FALSE(getippt->isVisible());
    tippe(handle(), "(-3)");
    EXPECT_EQ(atom(atomShowing(0))->pos(), btom(1)->pos());
    EXPECT_FALSE(getippt->isVisible());
}

// The pale beginning shows what the tile will show: a decimal comma, typed as "," or ".".
TEST_F(WindowKeys, TheTypedBeginningOfADecimalShowsItsComma) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    auto* getippt = window_->findChild<QLabel*>(QStringLiteral("Getippt"));
    ASSERT_NE(getippt, nullptr);
    window_->setAtomCaption(atomShowing(3), "3,8");
    window_->setAtomCaption(atomShowing(7), "(-4,8)");
    const struct {
        const char* getippt;
        const char* gezeigt;
    } faelle[]{{"3,", "3,"}, {"3.", "3,"}, {"(-4.", "(-4,"}, {"(-4,", "(-4,"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        tippe(handle(), fall.getippt);
        EXPECT_EQ(getippt->text(), fall.gezeigt);
        druecke(handle(), Qt::Key_Backspace);
        EXPECT_FALSE(getippt->isVisible());
    }
}

// A fault once: the pale ink of typed text stayed on its slot's border for the whole run,
// so that after a few typed games the empty row showed grey and black borders.
TEST_F(WindowKeys, TypedTextLeavesNoTraceOnTheSlotBorders) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    window_->setAtomCaption(atomShowing(0), "(-3)");
    tippe(handle(), "(");
    ASSERT_TRUE(window_->findChild<QLabel*>(QStringLiteral("Getippt"))->isVisible());
    // On the screen: the top left pixel of each slot's border, in the layer of the slots.
    const auto raender = [this] {
        const QImage bild = btom(0)->parentWidget()->grab().toImage();
        QList<QRgb> farben;
        for (int j = 0; j < 11; ++j) {
            farben << bild.pixel(btom(j)->geometry().topLeft());
        }
        return farben;
    };
    const QRgb tinte = btom(5)->palette().color(QPalette::WindowText).rgb();
    EXPECT_EQ(raender(), QList<QRgb>(11, tinte)) << "also while the text shows";
    for (int spiel = 0; spiel < 3; ++spiel) {
        SCOPED_TRACE(spiel);
        druecke(handle(), Qt::Key_N, Qt::ControlModifier);
        tippe(handle(), spiel % 2 == 0 ? "(" : "(2");
        druecke(handle(), Qt::Key_Backspace);
        EXPECT_EQ(raender(), QList<QRgb>(11, tinte));
    }
    druecke(handle(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(raender(), QList<QRgb>(11, tinte));
}

// Without a bell that sounds, a refused key is seen: the frame blinks once.
TEST_F(WindowKeys, ARefusedKeyMakesTheFrameBlink) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    auto* rahmen = window_->findChild<ui::FocusFrame*>(QStringLiteral("Fokusrahmen"));
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(rahmen->isVisible());
    tippe(handle(), "x");
    EXPECT_FALSE(rahmen->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([rahmen] { return rahmen->isVisible(); }, 1000));
    EXPECT_EQ(rahmen->control(), atom(0)) << "and stays where it was";
}

TEST_F(WindowKeys, F10OpensTheMenuAndEnterChoosesTheFirstItem) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    druecke(handle(), Qt::Key_Space);
    ASSERT_EQ(atom(0)->pos(), btom(0)->pos());
    druecke(handle(), Qt::Key_F10);
    EXPECT_EQ(window_->menuBar()->activeAction(), action("MNeu"));
    druecke(handle(), Qt::Key_Return);
    EXPECT_EQ(atom(0)->pos(), QPoint(56, 72)) << "Neues Spiel put every tile home";
    // The keys are the board's again, and the frame starts again on the first tile.
    EXPECT_EQ(frameOn(*window_), atom(0));
    druecke(handle(), Qt::Key_Space);
    EXPECT_EQ(atom(0)->pos(), btom(0)->pos());
}

TEST_F(WindowKeys, ArrowsOpenTheSubmenusOfTheMenuBarWithTheFirstItemHighlighted) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    ModalAnswerer answerer;
    answerer.answer({ModalAnswerer::Action::Ok, QStringLiteral("3")});
    druecke(handle(), Qt::Key_F10);
    // "Term testen" is skipped while it is disabled, "Tipp" and "Statistik" are passed;
    // reaching "Rätsel" and then "Einstellungen" opens each on its first item.
    druecke(handle(), Qt::Key_Right);
    EXPECT_EQ(window_->menuBar()->activeAction(), action("MTipp"));
    druecke(handle(), Qt::Key_Right);
    EXPECT_EQ(window_->menuBar()->activeAction(), action("MRaetsel"));
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(action("MRaetsel")->menu()->activeAction(), action("MCodeKopieren"));
    druecke(handle(), Qt::Key_Right);
    EXPECT_EQ(window_->menuBar()->activeAction(), action("MStatistik"));
    druecke(handle(), Qt::Key_Right);
    EXPECT_EQ(window_->menuBar()->activeAction(), action("MEinstellungen"));
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(action("MEinstellungen")->menu()->activeAction(), action("MMax"));
    // Fault: the submenu opened with nothing highlighted, and Enter only closed it.
    druecke(handle(), Qt::Key_Return);
    EXPECT_EQ(window_->puzzle().stand().MaxBetrag, 3);
    EXPECT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    druecke(handle(), Qt::Key_Space);
    EXPECT_EQ(atom(0)->pos(), btom(0)->pos()) << "the keys are the board's again";
}

TEST_F(WindowKeys, ASubmenuClosedWithEscapeOpensAgainWithItsFirstItemHighlighted) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    druecke(handle(), Qt::Key_F10);
    druecke(handle(), Qt::Key_Left);
    druecke(handle(), Qt::Key_Left);
    druecke(handle(), Qt::Key_Left);
    ASSERT_EQ(window_->menuBar()->activeAction(), action("MEinstellungen"));
    druecke(handle(), Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    druecke(handle(), Qt::Key_Down);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(action("MEinstellungen")->menu()->activeAction(), action("MMax"));
    // Inside, Qt opens the nested submenu on its first item by itself.
    druecke(handle(), Qt::Key_Down);
    druecke(handle(), Qt::Key_Right);
    EXPECT_EQ(action("MStellen")->menu()->activeAction(), action("M0"));
    druecke(handle(), Qt::Key_Escape);
    druecke(handle(), Qt::Key_Escape);
    druecke(handle(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Inside an open menu an item's letter chooses it, also in a nested submenu.
TEST_F(WindowKeys, TheLettersOfTheSubmenusChooseTheirItems) {
    // The choices are kept for the next start; the next case starts without them.
    const auto vergessen = qScopeGuard([] { QFile::remove(QSettings().fileName()); });
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    const Puzzle& puzzle = window_->puzzle();
    druecke(handle(), Qt::Key_Space);
    ASSERT_EQ(atom(0)->pos(), btom(0)->pos());
    druecke(handle(), Qt::Key_E, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    druecke(handle(), Qt::Key_D);
    EXPECT_EQ(QApplication::activePopupWidget(), action("MStellen")->menu());
    druecke(handle(), Qt::Key_0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_NE(atom(0)->pos(), btom(0)->pos()) << "0 started a new game";

    druecke(handle(), Qt::Key_E, Qt::AltModifier);
    druecke(handle(), Qt::Key_S);
    EXPECT_EQ(QApplication::activePopupWidget(), action("MSchwierigkeit")->menu());
    druecke(handle(), Qt::Key_B);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(puzzle.stand().schwierigkeit, Schwierigkeit::Beliebig);

    druecke(handle(), Qt::Key_R, Qt::AltModifier);
    druecke(handle(), Qt::Key_T);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(puzzle.tagesraetsel().has_value()) << "T chose Tagesrätsel";
}

// The keys that desktops give these commands, window-wide, also while the board has the
// keys; H is no piece of a term, so typing never needs it.
TEST_F(WindowKeys, TheDesktopKeysRunTheirMenuItems) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    const Spielstand& stand = window_->puzzle().stand();
    tippe(handle(), "(");
    ASSERT_GE(stand.Belegung[0], 0);
    druecke(handle(), Qt::Key_H);
    EXPECT_GE(stand.Belegung[1], 0) << "H gave a hint";
    druecke(handle(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_GE(stand.Belegung[2], 0) << "Ctrl+H gave a hint";
    EXPECT_EQ(stand.Belegung[3], -1);
    // Typing goes on after the hints: the caption of a tile left on the rack.
    int frei = 0;
    while (stand.Platz[static_cast<std::size_t>(frei)] != -1) {
        ++frei;
    }
    tippe(handle(), atom(frei)->text().toLatin1().constData());
    EXPECT_EQ(stand.Belegung[3], frei);

    druecke(handle(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(stand.Belegung[0], -1) << "Ctrl+N started a new game";
    EXPECT_EQ(atom(0)->pos(), QPoint(56, 72));

    druecke(handle(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window_->isVisible()) << "Ctrl+Q ended the game";
}

TEST_F(WindowKeys, AltWithTheUnderlinedLetterOpensAnItemOfTheBar) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    druecke(handle(), Qt::Key_Space);
    ASSERT_EQ(atom(0)->pos(), btom(0)->pos());
    druecke(handle(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(atom(0)->pos(), QPoint(56, 72)) << "Alt+N chose Neues Spiel";
    druecke(handle(), Qt::Key_E, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), action("MEinstellungen")->menu());
    EXPECT_EQ(action("MEinstellungen")->menu()->activeAction(), action("MMax"));
    druecke(handle(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(WindowKeys, EscapeLeavesTheMenuAndGivesTheKeysBack) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    druecke(handle(), Qt::Key_F10);
    druecke(handle(), Qt::Key_Left); // round to "Ende"
    EXPECT_EQ(window_->menuBar()->activeAction(), action("MEnde"));
    druecke(handle(), Qt::Key_Left);
    druecke(handle(), Qt::Key_Left);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "Einstellungen is open";
    druecke(handle(), Qt::Key_Escape); // closes the submenu
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    druecke(handle(), Qt::Key_Escape); // leaves the bar
    EXPECT_EQ(window_->menuBar()->activeAction(), nullptr);
    druecke(handle(), Qt::Key_Space);
    EXPECT_EQ(atom(0)->pos(), btom(0)->pos());
}

} // namespace
} // namespace quirlex::test
