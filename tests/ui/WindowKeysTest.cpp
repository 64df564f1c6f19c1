// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModalAnswerer.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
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
    auto* rahmen = window.findChild<QWidget*>(QStringLiteral("Fokusrahmen"));
    EXPECT_NE(rahmen, nullptr);
    EXPECT_TRUE(rahmen != nullptr && rahmen->isVisible());
    return rahmen != nullptr ? rahmen->parentWidget() : nullptr;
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

TEST_F(WindowKeys, F10OpensTheMenuAndEnterChoosesTheFirstItem) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    druecke(handle(), Qt::Key_Space);
    ASSERT_EQ(atom(0)->pos(), btom(0)->pos());
    druecke(handle(), Qt::Key_F10);
    EXPECT_EQ(window_->menuBar()->activeAction(), action("MNeu"));
    druecke(handle(), Qt::Key_Return);
    EXPECT_EQ(atom(0)->pos(), QPoint(56, 72)) << "Neues Spiel put every tile home";
    // The keys are the board's again, and the frame is where it was.
    druecke(handle(), Qt::Key_Space);
    EXPECT_EQ(atom(1)->pos(), btom(0)->pos());
}

TEST_F(WindowKeys, ArrowsOpenTheSubmenusOfTheMenuBar) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    ModalAnswerer answerer;
    answerer.answer({ModalAnswerer::Action::Ok, QStringLiteral("3")});
    druecke(handle(), Qt::Key_F10);
    // "Term testen" is skipped while it is disabled, "Tipp", "Rätsel" and "Statistik" are
    // passed; reaching "Einstellungen" opens it.
    druecke(handle(), Qt::Key_Right);
    EXPECT_EQ(window_->menuBar()->activeAction(), action("MTipp"));
    druecke(handle(), Qt::Key_Right);
    ASSERT_NE(window_->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(window_->menuBar()->activeAction()->text(), "Rätsel");
    druecke(handle(), Qt::Key_Right);
    EXPECT_EQ(window_->menuBar()->activeAction(), action("MStatistik"));
    druecke(handle(), Qt::Key_Right);
    ASSERT_NE(window_->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(window_->menuBar()->activeAction()->text(), "Einstellungen");
    const auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    // Reached from "Statistik", which opens no menu, the submenu opens with no item chosen;
    // Down chooses its first.
    druecke(handle(), Qt::Key_Down);
    EXPECT_EQ(popup->activeAction(), action("MMax"));
    druecke(handle(), Qt::Key_Return);
    EXPECT_EQ(window_->puzzle().stand().MaxBetrag, 3);
    EXPECT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    druecke(handle(), Qt::Key_Space);
    EXPECT_EQ(atom(0)->pos(), btom(0)->pos()) << "the keys are the board's again";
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
