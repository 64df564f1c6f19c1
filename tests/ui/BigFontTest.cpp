// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"
#include "ui/RulesWindow.h"
#include "ui/SolutionsDialog.h"
#include "ui/StatisticsDialog.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace quirlex::test {
namespace {

// The window and its dialogs with a system font of 20 points, as a player who needs big
// text sets it, on the offscreen platform's screen of 800 by 600 pixels.
class BigFont : public WindowFixture {
protected:
    void SetUp() override {
        QFont gross = vorher_;
        gross.setPointSize(20);
        QApplication::setFont(gross);
        WindowFixture::SetUp();
    }
    void TearDown() override {
        window_.reset();
        QApplication::setFont(vorher_);
    }

    const QFont vorher_ = QApplication::font();
};

// At 16 and 20 points "Einstellungen", "Info" and "Ende" once hid behind the bar's "»".
TEST_F(BigFont, TheWindowGrowsToShowEveryMenuItemAndCentresTheBoard) {
    const QMenuBar* bar = window_->menuBar();
    const auto* mehr = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(mehr, nullptr);
    EXPECT_FALSE(mehr->isVisible()) << "items hide behind the extension";
    for (QAction* item : bar->actions()) {
        SCOPED_TRACE(item->text().toStdString());
        const QRect platz = bar->actionGeometry(item);
        EXPECT_FALSE(platz.isEmpty());
        EXPECT_TRUE(bar->rect().contains(platz));
    }
    EXPECT_GT(window_->width(), 646);
    EXPECT_EQ(window_->minimumSize(), window_->size()) << "the size is still fixed";
    EXPECT_EQ(window_->maximumSize(), window_->size());
    const QRect brett(onBoard({0, 0}), window_->board().size());
    EXPECT_EQ(brett.size(), QSize(646, 111));
    EXPECT_LE(std::abs(brett.left() - (window_->width() - brett.right() - 1)), 1);
    dragToSlot(3, 5);
    EXPECT_EQ(atom(3)->pos(), btom(5)->pos()) << "a drop on the centred board";
}

struct Dialog {
    const char* was;
    std::function<QDialog*(QWidget&)> oeffnen;
};

std::vector<Loesungszeile> vieleZeilen() {
    std::vector<Loesungszeile> zeilen(
        500, Loesungszeile{"(2+3)*(4-1)",
                           "Klammer auf 2 plus 3 Klammer zu mal Klammer auf 4 minus 1 Klammer zu"});
    zeilen[250].raetsel = true;
    return zeilen;
}

// At 20 points "Statistik" and "Spielregeln" were once taller than the screen, and their
// buttons could not be reached. Each dialog now opens within the screen's room with its
// buttons in sight; what does not fit scrolls.
TEST_F(BigFont, EveryDialogFitsTheScreenWithItsButtonsInSight) {
    const std::vector<Dialog> dialoge{
        {"Statistik",
         [](QWidget& owner) {
             return new ui::StatisticsDialog(
                 Kennzahlen{}, QStringLiteral("Eine Zeile in x war nicht lesbar."), &owner);
         }},
        {"Lösungen",
         [](QWidget& owner) {
             return new ui::SolutionsDialog(QStringLiteral("Lösungen"), vieleZeilen(), &owner);
         }},
        {"Spielregeln",
         [](QWidget& owner) {
             return ui::showRules(owner);
         }},
    };
    const QRect schirm = window_->screen()->availableGeometry();
    for (const Dialog& d : dialoge) {
        SCOPED_TRACE(d.was);
        QDialog* dialog = d.oeffnen(*window_);
        const std::unique_ptr<QDialog> weg(dialog);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_LE(dialog->frameGeometry().height(), schirm.height());
        EXPECT_LE(dialog->frameGeometry().width(), schirm.width());
        const QList<QPushButton*> knoepfe = dialog->findChildren<QPushButton*>();
        ASSERT_FALSE(knoepfe.isEmpty());
        for (const QPushButton* knopf : knoepfe) {
            SCOPED_TRACE(knopf->text().toStdString());
            EXPECT_TRUE(knopf->isVisible());
            EXPECT_TRUE(
                dialog->rect().contains(QRect(knopf->mapTo(dialog, QPoint(0, 0)), knopf->size())));
        }
        if (auto* rolle = dialog->findChild<QScrollArea*>()) {
            EXPECT_GT(rolle->verticalScrollBar()->maximum(), 0) << "the figures do not scroll";
        }
    }
}

} // namespace
} // namespace quirlex::test
