// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformAccessibility.h"
#include "WindowFixture.h"
#include "puzzle/Raetselmacher.h"
#include "puzzle/Tagesraetsel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

namespace quirlex::test {
namespace {

// Holds the game's rules text against the things it describes: the README section, the deals and
// drops of the game, the keys of the menu and the manual page. Then it works the window that shows
// the text, by key, by menu and through the accessibility interface. The rules are read from the
// embedded resource, and where single phrases are looked up, whitespace is simplified first so
// that line breaks do not matter. The window cases wait for a window to become active before they
// send it keys, since focus decides where a key goes.
QString readFile(const QString& path) {
    QFile file(path);
    // EXPECT and not ASSERT, which GoogleTest allows only in functions that return void. A file
    // that does not open marks the test as failed, and the text comes back empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The text of the README's section "So wird gespielt", without the comment that opens it.
QString readmeSection() {
    const QString readme = readFile(QStringLiteral(QUIRLEX_README));
    const QString kopf = QStringLiteral("## So wird gespielt\n\n");
    const qsizetype anfang = readme.indexOf(kopf);
    EXPECT_GE(anfang, 0) << "README has no section So wird gespielt";
    QString teil = readme.mid(anfang + kopf.size());
    // Cuts before the next heading of the second level and keeps the first of the two line breaks,
    // so the section ends in one newline. Such a heading has to follow: without one indexOf gives
    // -1, the length becomes 0 and the comparison with the shown text fails.
    teil.truncate(teil.indexOf(QStringLiteral("\n\n## ")) + 1);
    if (teil.startsWith(QStringLiteral("<!--"))) {
        // The 5 covers "-->" and the two line breaks after it, so the text starts at its first
        // real line.
        teil.remove(0, teil.indexOf(QStringLiteral("-->\n\n")) + 5);
    }
    return teil;
}

TEST(RulesText, TheGameShowsTheReadmeSectionSoWirdGespielt) {
    const QString shown = readFile(QStringLiteral(":/docs/Spielregeln.md"));
    // Two empty texts would compare equal, so the resource must first prove to have content.
    ASSERT_GT(shown.size(), 1000);
    EXPECT_EQ(readmeSection().toStdString(), shown.toStdString());
}

// What the rules say of the deal and the drop, against what the game does. Faults once: the
// rules named one operator of each kind, and a drop into a free slot that was not there.
using RulesAndGame = WindowFixture;

TEST_F(RulesAndGame, TheRulesSayHowOperatorsAreDealtAndWhereATileLands) {
    // simplified() turns each run of spaces and line breaks into one space, so a sentence wrapped
    // in the Markdown source still matches the one-line strings below.
    const QString regeln = readFile(QStringLiteral(":/docs/Spielregeln.md")).simplified();
    EXPECT_TRUE(regeln.contains("drei Rechenzeichen, jedes ein „+“, „-“ oder „*“ und oft zwei "
                                "oder alle drei gleich, etwa „*“, „*“ und „*“,"));
    TagesZufall zufall(27);
    int gleich = 0;
    bool dreimalMal = false;
    const int spiele = 1000;
    for (int n = 0; n < spiele; ++n) {
        std::string zeichen;
        for (const std::string& teil : RaetselMachen(zufall, {10, 0}).teile) {
            // Whole parts are compared, so the minus of a part such as "-3" would not count as an
            // operator.
            if (teil == "+" || teil == "-" || teil == "*") {
                zeichen += teil;
            }
        }
        // Also makes the indexes 0 to 2 below valid.
        ASSERT_EQ(zeichen.size(), 3U);
        // The condition adds 0 or 1 for a deal: "+-*" adds 0, "++-" adds 1, and "***" adds 1 as
        // well, though all three comparisons hold.
        gleich += zeichen[0] == zeichen[1] || zeichen[1] == zeichen[2] || zeichen[0] == zeichen[2];
        dreimalMal = dreimalMal || zeichen == "***";
    }
    // "Often" is taken as more than 500 of the 1000 deals.
    EXPECT_GT(gleich, spiele / 2) << "often two or three alike";
    EXPECT_TRUE(dreimalMal);

    EXPECT_TRUE(regeln.contains("Beim Ziehen zeigt ein gelbes Feld, wo das Kärtchen landet, wenn "
                                "du loslässt. Das ist das Feld der Reihe, das ihm am nächsten "
                                "liegt; ist es schon belegt oder liegt das Regal näher, kehrt "
                                "das Kärtchen an seinen Platz im Regal zurück."));
    dragToSlot(0, 3);
    // ASSERT, because the second drag tests a taken slot only if this tile really lies there.
    ASSERT_EQ(atom(0)->pos(), btom(3)->pos());
    dragToSlot(1, 3); // the nearest slot is taken: the tile goes home
    EXPECT_EQ(atom(1)->pos(), QPoint(56 + 48, 72));
    // The refused drop must not push out the tile that was there first.
    EXPECT_EQ(atom(0)->pos(), btom(3)->pos());
}

// Every menu item with keys: its path of captions and the keys as a German desktop writes them.
void collectKeys(const QList<QAction*>& actions, QStringList& keys) {
    for (const QAction* a : actions) {
        for (const QKeySequence& key : a->shortcuts()) {
            // The portable form is the same in any locale, with English names, so "Ctrl+N" becomes
            // "Strg+N" here whatever the desktop's language.
            keys << key.toString(QKeySequence::PortableText).replace("Ctrl+", "Strg+");
        }
        if (a->menu() != nullptr) {
            collectKeys(a->menu()->actions(), keys);
        }
    }
}

using RulesKeys = WindowFixture;

// Every item inside a submenu: its letter before its caption, "K „Rätselcode kopieren“". An
// item whose caption is one character, "0", is its own letter.
void collectLetters(const QList<QAction*>& actions, QStringList& keys) {
    for (const QAction* a : actions) {
        const QString caption = QString(a->text()).remove('&');
        // For "&Kopieren" mnemonic() gives Alt+K, of which "K" is left. A caption without "&"
        // gives an empty sequence, which the check below reports without stopping, so one run
        // names all such items.
        const QString letter = QKeySequence::mnemonic(a->text())
                                   .toString(QKeySequence::PortableText)
                                   .remove(QStringLiteral("Alt+"));
        EXPECT_FALSE(letter.isEmpty()) << "no letter in " << caption.toStdString();
        if (caption.size() > 1) {
            keys << letter + " „" + caption + "“";
        }
        if (a->menu() != nullptr) {
            collectLetters(a->menu()->actions(), keys);
        }
    }
}

TEST_F(RulesKeys, EveryKeyOfTheMenuIsInTheRulesAndInTheManualPage) {
    QStringList keys;
    collectKeys(window_->menuBar()->actions(), keys);
    for (const QAction* item : window_->menuBar()->actions()) {
        const QKeySequence alt = QKeySequence::mnemonic(item->text());
        ASSERT_FALSE(alt.isEmpty()) << "no Alt letter in " << item->text().toStdString();
        // Items of the menu bar keep the "Alt+" before their letter, while collectLetters strips
        // it for the items inside the menus.
        keys << alt.toString(QKeySequence::PortableText) + " „" +
                    QString(item->text()).remove('&') + "“";
        if (item->menu() != nullptr) {
            collectLetters(item->menu()->actions(), keys);
        }
    }
    // Guards the loop below, which would pass without checking anything if the menus gave no keys.
    ASSERT_GE(keys.size(), 26);
    const QString regeln = readFile(QStringLiteral(":/docs/Spielregeln.md")).simplified();
    // The manual page writes its quotation marks as troff escapes. They are turned into the German
    // marks, so that one string can be looked up in both texts.
    const QString handbuch = readFile(QStringLiteral(QUIRLEX_MANUAL))
                                 .replace("\\(Bq", "„")
                                 .replace("\\(lq", "“")
                                 .simplified();
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(regeln.contains(key));
        EXPECT_TRUE(handbuch.contains(key));
    }
}

// A screen reader's view of the rules window.
class RulesWindow : public WindowFixture {
protected:
    void SetUp() override {
        // Comes before the base set-up, so that no accessibility event from there is dropped. The
        // macro is needed because a failed ASSERT inside the called function leaves only that
        // function, and SetUp would go on.
        ASSERT_NO_FATAL_FAILURE(switchOnAccessibility());
        WindowFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    }

    // Looks for the object name, not the title, and gives null while no such dialog exists.
    QDialog* rules() const { return window_->findChild<QDialog*>(QStringLiteral("Spielregeln")); }
};

TEST_F(RulesWindow, F1OpensItAScreenReaderReadsItItScrollsAndEscClosesIt) {
    QTest::keyClick(handle(), Qt::Key_F1);
    QDialog* fenster = rules();
    ASSERT_NE(fenster, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    EXPECT_EQ(fenster->windowTitle(), "Spielregeln");
    auto* text = fenster->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), text) << "the reader starts in the text";

    QAccessibleInterface* sicht = QAccessible::queryAccessibleInterface(text);
    ASSERT_NE(sicht, nullptr);
    EXPECT_EQ(sicht->text(QAccessible::Name), "Spielregeln");
    EXPECT_TRUE(sicht->state().focused);
    EXPECT_TRUE(sicht->state().readOnly);
    ASSERT_NE(sicht->textInterface(), nullptr);
    // Takes the text as a screen reader gets it, after the Markdown has been rendered, so the
    // "###" of a heading must be gone from it.
    const QString gelesen =
        sicht->textInterface()->text(0, sicht->textInterface()->characterCount());
    for (const char* stelle : {"Nach drei Fehlversuchen zeigt Quirlex die Lösung.", "Tagesrätsel",
                               "Rätselcode eingeben…", "Strg+N startet ein neues Spiel"}) {
        EXPECT_TRUE(gelesen.contains(QString::fromUtf8(stelle))) << stelle;
    }
    EXPECT_FALSE(gelesen.contains(QStringLiteral("###"))) << "the headings are shown as headings";
    QAccessibleInterface* fensterSicht = QAccessible::queryAccessibleInterface(fenster);
    ASSERT_NE(fensterSicht, nullptr);
    EXPECT_EQ(fensterSicht->text(QAccessible::Name), "Spielregeln");

    QScrollBar* leiste = text->verticalScrollBar();
    ASSERT_GT(leiste->maximum(), 0) << "more text than the window shows";
    // Sent to the window and not to the text, so it scrolls only if the text has the focus from
    // the start.
    QTest::keyClick(fenster->windowHandle(), Qt::Key_PageDown);
    EXPECT_GT(leiste->value(), 0);

    QTest::keyClick(fenster->windowHandle(), Qt::Key_Escape);
    // Asked through the old pointer, so the dialog must still exist right after it closes.
    EXPECT_FALSE(fenster->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    // Space puts tile 0 into slot 0 only if the board has the keyboard again, hence the wait
    // before it.
    QTest::keyClick(handle(), Qt::Key_Space);
    EXPECT_EQ(atom(0)->pos(), btom(0)->pos()) << "the keys are the board's again";
}

// Fault: Return did nothing, in the text as on "Schließen".
TEST_F(RulesWindow, ReturnClosesItAsEscDoesFromTheTextAndFromTheButton) {
    // Each round opens the window anew and ends with the main window active, which the F1 of the
    // next round needs.
    for (const bool aufKnopf : {false, true}) {
        SCOPED_TRACE(aufKnopf ? "on Schließen" : "in the text");
        QTest::keyClick(handle(), Qt::Key_F1);
        QDialog* fenster = rules();
        ASSERT_NE(fenster, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
        if (aufKnopf) {
            fenster->findChild<QPushButton*>()->setFocus();
        }
        // Goes to whatever holds the focus: the text in the first round, where opening the window
        // put it, and the button in the second.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(fenster->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    }
}

TEST_F(RulesWindow, TheMenuItemOpensTheSameWindowAndTheGameGoesOnBesideIt) {
    QAction* regeln = action("MRegeln");
    ASSERT_NE(regeln, nullptr);
    EXPECT_EQ(regeln->text(), "&Spielregeln");
    EXPECT_EQ(regeln->shortcut(), QKeySequence(Qt::Key_F1)) << "the submenu shows F1 beside it";
    regeln->trigger();
    QDialog* fenster = rules();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    // A modal window would block the board, and the drag further down could not work.
    EXPECT_FALSE(fenster->isModal());
    // Choosing the item again while the window is open must reuse it, so the count stays at 1.
    regeln->trigger();
    EXPECT_EQ(window_->findChildren<QDialog*>(QStringLiteral("Spielregeln")).size(), 1);
    dragToSlot(0, 0);
    EXPECT_EQ(atom(0)->pos(), btom(0)->pos()) << "the board still plays";
    auto* schliessen = fenster->findChild<QPushButton*>();
    ASSERT_NE(schliessen, nullptr);
    EXPECT_EQ(schliessen->text(), "Schließen");
    schliessen->click();
    EXPECT_FALSE(fenster->isVisible()) << "Schließen closes it";
}

} // namespace
} // namespace quirlex::test
