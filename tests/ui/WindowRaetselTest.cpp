// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModalAnswerer.h"
#include "WindowFixture.h"
#include "puzzle/Raetselcode.h"
#include "puzzle/Tagesraetsel.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>

namespace quirlex::test {
namespace {

using WindowRaetsel = WindowFixture;
using Action = ModalAnswerer::Action;

// Looks the tiles up by object name, so it serves a second window as well as the fixture's own.
// The result is in tile order, and Atom0 to Atom10 must all exist in the window passed in.
QStringList captions(const ui::PuzzleWindow& window) {
    QStringList texte;
    for (int i = 0; i < 11; ++i) {
        texte << window.findChild<QLabel*>(QStringLiteral("Atom%1").arg(i))->text();
    }
    return texte;
}

// The code goes to the clipboard and into a message box; typed into another window, it
// gives that window the same tiles and target.
TEST_F(WindowRaetsel, ACopiedCodeGivesAnotherWindowTheSamePuzzle) {
    ModalAnswerer answerer;
    action("MCodeKopieren")->trigger();
    const QString code = QGuiApplication::clipboard()->text();
    EXPECT_EQ(code.toStdString(), window_->puzzle().Raetselcode());
    ASSERT_EQ(answerer.messages().size(), 1);
    EXPECT_TRUE(answerer.messages()[0].contains(code));

    ScriptedRandomSource andererZufall(99);
    ui::PuzzleWindow anderes(andererZufall, Autor{});
    // The two windows have to differ first, or the equal captions below would prove nothing.
    ASSERT_NE(captions(anderes), captions(*window_));
    // Queued before the trigger, because the modal prompt takes its answer while trigger() is
    // still running. Lower case without hyphens checks that a code need not be typed exactly as
    // copied.
    answerer.answer({Action::Ok, code.toLower().remove('-')});
    anderes.findChild<QAction*>(QStringLiteral("MCodeEingeben"))->trigger();
    EXPECT_EQ(captions(anderes), captions(*window_));
    EXPECT_EQ(anderes.findChild<QLabel*>(QStringLiteral("Ergebnis"))->text(), ergebnis()->text());
    // Box 0 is the message from copying and box 1 the prompt; a third would mean that the code was
    // refused.
    ASSERT_EQ(answerer.boxes().size(), 2u);
    EXPECT_TRUE(answerer.boxes()[1].input);
    EXPECT_EQ(answerer.boxes()[1].buttons, (QStringList{"OK", "Abbrechen"}));
}

TEST_F(WindowRaetsel, AbbrechenLeavesTheGameAsItWas) {
    const QStringList vorher = captions(*window_);
    ModalAnswerer answerer;
    // One trigger uses up both answers: the malformed code brings a message, then the prompt
    // returns and is cancelled.
    answerer.answer({Action::Ok, QStringLiteral("0000-0000-0000-1")});
    answerer.answer({Action::Cancel, {}});
    action("MCodeEingeben")->trigger();
    EXPECT_EQ(answerer.messages(),
              QStringList{QString::fromStdString(RaetselcodeLesen("0000-0000-0000-1").fehler)});
    EXPECT_EQ(captions(*window_), vorher);
    EXPECT_EQ(ergebnis()->text(), "15");
}

// Today's puzzle by the desktop's date, named after the caption's text.
TEST_F(WindowRaetsel, TagesraetselPlaysTodaysPuzzleAndSaysSo) {
    const QDate heute = QDate::currentDate();
    action("MTagesraetsel")->trigger();
    EXPECT_EQ(window_->windowTitle(),
              "Quirlex – Tagesrätsel vom " + heute.toString(QStringLiteral("dd.MM.yyyy")));
    // Computed afresh from the date, so this holds only while equal dates give equal puzzles.
    EXPECT_EQ(window_->puzzle().inhalt(),
              Tagesraetsel(Datum{heute.year(), heute.month(), heute.day()}));
}

// One class checked at a time, the one in force.
TEST_F(WindowRaetsel, SchwierigkeitChecksTheClassInForce) {
    EXPECT_TRUE(action("MBeliebig")->isChecked());
    action("MSchwer")->trigger();
    EXPECT_EQ(window_->puzzle().stand().schwierigkeit, Schwierigkeit::Schwer);
    EXPECT_TRUE(action("MSchwer")->isChecked());
    EXPECT_FALSE(action("MBeliebig")->isChecked());
    // 15 is the target from the start, so choosing a class leaves the running puzzle alone.
    EXPECT_EQ(ergebnis()->text(), "15") << "the next puzzle is the first of the class";
}

} // namespace
} // namespace quirlex::test
