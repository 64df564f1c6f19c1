// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModalAnswerer.h"
#include "PlatformAccessibility.h"
#include "PuzzleScript.h"
#include "WindowFixture.h"

#include <vector>

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace quirlex::test {
namespace {

// Checks what a screen reader learns from the game window by two routes: merke records the
// accessibility events Qt sends, and the tests ask the widgets' interfaces for names, values,
// roles and states. The records go into one list shared by the whole test program, which gehoert
// and istAnsage search afterwards. SetUp hooks in the handler before the window is set up and
// empties the list after it, so a test starts with the events of its own steps. A test that looks
// at a single later step clears the list again just before it.
struct Ereignis {
    QAccessible::Event art;
    // Becomes null when the object is destroyed, so an old event cannot match a new object at the
    // same address.
    QPointer<QObject> von;
    QString name; // as it was when the event came
};

// The update handler is a plain function without a context argument, so the list cannot live in
// the fixture. A reference to an entry holds only until the next event is appended or the list is
// cleared.
std::vector<Ereignis>& ereignisse() {
    static std::vector<Ereignis> liste;
    return liste;
}

void merke(QAccessibleEvent* event) {
    // The event and its interface are used only during the call. The name is copied now, since a
    // later query would give the name after further changes. An object without an interface is
    // recorded with an empty name.
    QAccessibleInterface* iface = event->accessibleInterface();
    QString name = iface != nullptr ? iface->text(QAccessible::Name) : QString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The spoken text travels in the event itself and is not the object's name, so it replaces the
    // name read above. The cast is valid only for this event type.
    if (event->type() == QAccessible::Announcement) {
        name = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
#endif
    ereignisse().push_back({event->type(), event->object(), name});
}

// An announcement: Qt's own event since 6.8, before that a notification that appears.
bool istAnsage(const Ereignis& e) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return e.art == QAccessible::Announcement;
#else
    // Any widget that appears can send ObjectShow, so the role decides. It is asked when the list
    // is searched, not when the event came: an object destroyed since then gives a null interface
    // and does not count.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(e.von);
    return e.art == QAccessible::ObjectShow && iface != nullptr &&
           iface->role() == QAccessible::Notification;
#endif
}

// A screen reader's view: what the update handler hears and what the interfaces say.
class WindowAccessibility : public WindowFixture {
protected:
    void SetUp() override {
        // A fatal failure in the helper only leaves the helper; the macro makes SetUp stop as
        // well, before a window is set up.
        ASSERT_NO_FATAL_FAILURE(switchOnAccessibility());
        QAccessible::installUpdateHandler(merke);
        WindowFixture::SetUp();
        ereignisse().clear();
    }
    void TearDown() override {
        // Unhooked while window_ still exists, so what its destruction sends is not recorded for
        // the next test.
        QAccessible::installUpdateHandler(nullptr);
        ereignisse().clear();
    }

    // ASSERT needs a function returning void, so a missing interface is noted as a failure and
    // null is still returned; text turns that null into an empty string.
    static QAccessibleInterface* sicht(QWidget* widget) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        EXPECT_NE(iface, nullptr);
        return iface;
    }
    static QString text(QWidget* widget, QAccessible::Text t) {
        QAccessibleInterface* iface = sicht(widget);
        return iface != nullptr ? iface->text(t) : QString();
    }
    // True for at least one match since the last clear. It tells neither how often nor in which
    // order the events came; tests that need this walk the list themselves.
    static bool gehoert(QAccessible::Event art, QObject* von) {
        for (const Ereignis& e : ereignisse()) {
            if (e.art == art && e.von == von) {
                return true;
            }
        }
        return false;
    }
    void taste(Qt::Key key) { QTest::keyClick(handle(), key); }
};

TEST_F(WindowAccessibility, EveryControlHasAGermanNameAndValue) {
    // Slots count from 0 in the code and from 1 in the spoken names: btom(3) is "Feld 4". An empty
    // slot has an empty value, and a null QString compares equal to an empty one.
    struct Fall {
        QWidget* control;
        QString name;
        QString wert;
        QAccessible::Role rolle;
    } const faelle[] = {
        {atom(5), QStringLiteral("Kärtchen 2, im Regal"), QStringLiteral("2"), QAccessible::Button},
        {atom(2), QStringLiteral("Kärtchen Klammer auf, im Regal"), QStringLiteral("("),
         QAccessible::Button},
        {btom(3), QStringLiteral("Feld 4, leer"), QString(), QAccessible::Cell},
        {ergebnis(), QStringLiteral("Zielwert 15"), QStringLiteral("15"), QAccessible::StaticText},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name.toStdString());
        EXPECT_EQ(text(f.control, QAccessible::Name), f.name);
        EXPECT_EQ(text(f.control, QAccessible::Value), f.wert);
        EXPECT_EQ(sicht(f.control)->role(), f.rolle);
    }
    // The row is not full, so no test is offered and the target has nothing to describe.
    EXPECT_EQ(text(ergebnis(), QAccessible::Description), QString());
    EXPECT_EQ(text(control(QStringLiteral("Atom0"))->parentWidget(), QAccessible::Name),
              "Spielbrett");

    // One drop changes both sides: the tile's name gives its new place, the slot's name gives the
    // tile, and the slot takes over the tile's value "2".
    dragToSlot(5, 3);
    EXPECT_EQ(text(atom(5), QAccessible::Name), "Kärtchen 2, in Feld 4");
    EXPECT_EQ(text(btom(3), QAccessible::Name), "Feld 4, Kärtchen 2");
    EXPECT_EQ(text(btom(3), QAccessible::Value), "2");
}

TEST_F(WindowAccessibility, TheFocusFrameMovesTheAccessibleFocus) {
    // A window that is not active has no keyboard focus, so the tests that send keys wait for this
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    EXPECT_TRUE(sicht(atom(0))->state().focused);
    taste(Qt::Key_Right);
    // The event tells a reader that the focus moved, the state answers when it asks; either could
    // be wrong alone, so both are checked.
    EXPECT_TRUE(gehoert(QAccessible::Focus, atom(1)));
    EXPECT_TRUE(sicht(atom(1))->state().focused);
    EXPECT_FALSE(sicht(atom(0))->state().focused);
    taste(Qt::Key_Tab);
    EXPECT_TRUE(gehoert(QAccessible::Focus, ergebnis()));
    EXPECT_FALSE(sicht(atom(1))->state().focused);
}

TEST_F(WindowAccessibility, APlacedOrSentHomeTileIsAnnounced) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    // Space puts the framed tile 0 into slot 0, so the tile and the slot both get new names.
    taste(Qt::Key_Space);
    EXPECT_TRUE(gehoert(QAccessible::NameChanged, atom(0)));
    EXPECT_TRUE(gehoert(QAccessible::NameChanged, btom(0)));
    EXPECT_TRUE(gehoert(QAccessible::ValueChanged, btom(0)));
    EXPECT_FALSE(gehoert(QAccessible::NameChanged, atom(2))) << "an unchanged tile stays quiet";
    // Without this, the name changes from placing the tile would satisfy the checks for its way
    // home.
    ereignisse().clear();
    click(atom(0));
    EXPECT_EQ(text(atom(0), QAccessible::Name), "Kärtchen 3, im Regal");
    EXPECT_TRUE(gehoert(QAccessible::NameChanged, atom(0)));
    EXPECT_TRUE(gehoert(QAccessible::NameChanged, btom(0)));
}

TEST_F(WindowAccessibility, TheOfferedTestAndTheEndOfTheGameAreAnnounced) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    ModalAnswerer answerer;
    // Eleven characters fill the eleven slots, and (2+3)*(4-1) = 5*3 = 15 meets the target, so
    // Return ends the game as solved.
    for (const char c : std::string_view("(2+3)*(4-1)")) {
        QTest::keyClick(handle(), c);
    }
    // Screen readers read no description of a label, so the name says it.
    EXPECT_EQ(text(ergebnis(), QAccessible::Name), "Zielwert 15, Term testen möglich");
    EXPECT_EQ(text(ergebnis(), QAccessible::Description), "Enter testet den Term");
    EXPECT_TRUE(gehoert(QAccessible::DescriptionChanged, ergebnis()));
    // The offer already sent a DescriptionChanged; the one expected below must come from its
    // withdrawal.
    ereignisse().clear();
    taste(Qt::Key_Return);
    ASSERT_EQ(answerer.messages().size(), 1);
    EXPECT_EQ(text(ergebnis(), QAccessible::Description), QString());
    EXPECT_TRUE(gehoert(QAccessible::DescriptionChanged, ergebnis()));
    EXPECT_TRUE(gehoert(QAccessible::StateChanged, atom(0))) << "the tiles are disabled";
    EXPECT_TRUE(sicht(atom(0))->state().disabled);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
TEST_F(WindowAccessibility, AnAnnouncementIsQtsAnnouncement) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    taste(Qt::Key_Space);
    std::vector<QString> gesagt;
    for (const Ereignis& e : ereignisse()) {
        if (istAnsage(e)) {
            gesagt.push_back(e.name);
        }
    }
    // Comparing the whole list also fails when the same step is announced twice.
    EXPECT_EQ(gesagt, std::vector<QString>{"Kärtchen 3 in Feld 1"});
}
#else
// What the game announces appears as a notification in a status bar, which Orca speaks at
// once and without a role name; a name change, Qt 6.4 sends without the name.
TEST_F(WindowAccessibility, AnAnnouncementAppearsAsANotificationOfAStatusBar) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    taste(Qt::Key_Space);
    std::vector<Ereignis> angezeigt;
    for (const Ereignis& e : ereignisse()) {
        if (istAnsage(e)) {
            angezeigt.push_back(e);
        }
    }
    ASSERT_EQ(angezeigt.size(), 1U);
    EXPECT_EQ(angezeigt[0].name, "Kärtchen 3 in Feld 1");
    QAccessibleInterface* meldung = QAccessible::queryAccessibleInterface(angezeigt[0].von);
    ASSERT_NE(meldung, nullptr);
    EXPECT_EQ(meldung->role(), QAccessible::Notification);
    ASSERT_NE(meldung->parent(), nullptr);
    EXPECT_EQ(meldung->parent()->role(), QAccessible::StatusBar);
    EXPECT_FALSE(meldung->state().focusable);
    // The cast gives null for an object that is gone, so the next check covers that case too.
    auto* widget = qobject_cast<QWidget*>(angezeigt[0].von);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->isVisible()) << "nothing of it shows in the window";
}
#endif

// Before the window shows, no screen reader could hear the first deal: it is said once the
// window is active, as after "Neues Spiel".
TEST_F(WindowAccessibility, TheFirstDealIsAnnouncedOnceTheWindowIsActive) {
    window_.reset();
    // The new window deals from zufall_, so the script has to be in place before emplace
    // constructs it.
    skript::versuch(zufall_, skript::Beispiel);
    skript::austeilen(zufall_, Austeilung);
    window_.emplace(zufall_, Autor{});
    const auto ansagen = [] {
        std::vector<QString> gesagt;
        for (const Ereignis& e : ereignisse()) {
            if (istAnsage(e)) {
                gesagt.push_back(e.name);
            }
        }
        return gesagt;
    };
    // Gives an announcement that waits in the event queue the chance to come out; otherwise the
    // empty list would prove little.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ansagen().empty()) << "said to nobody";
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    QCoreApplication::processEvents();
    EXPECT_EQ(ansagen(), std::vector<QString>{"Neues Rätsel, Zielwert 15"});
    // Once, and later texts come as they are said.
    taste(Qt::Key_Space);
    // The list was not cleared in between, so a repeated deal would show up here as an extra
    // entry.
    EXPECT_EQ(ansagen(),
              (std::vector<QString>{"Neues Rätsel, Zielwert 15", "Kärtchen 3 in Feld 1"}));
}

// The caption in words: its brackets and points would be read as punctuation.
TEST_F(WindowAccessibility, TheWindowIsNamedInWordsWhileItsCaptionStays) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    ModalAnswerer answerer;
    EXPECT_EQ(text(&*window_, QAccessible::Name), "Quirlex");
    for (const char c : std::string_view("(2+3)*(4-1)")) {
        QTest::keyClick(handle(), c);
    }
    taste(Qt::Key_Return);
    ASSERT_EQ(answerer.messages().size(), 1);
    EXPECT_EQ(window_->windowTitle(), "Quirlex 1 Spiel(e) davon 1 gelöst.");
    // With a count of 1 the name says "1 Spiel", where the caption keeps its "Spiel(e)".
    EXPECT_EQ(text(&*window_, QAccessible::Name), "Quirlex, 1 Spiel, davon 1 gelöst");
}

// Qt 6.4 gives a menu item that opens a submenu no role or state that says so.
TEST_F(WindowAccessibility, AnItemThatOpensASubmenuIsAnnouncedAsOne) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    // Counts instead of using gehoert, because a second announcement of the same item matters
    // here.
    const auto untermenues = [] {
        int n = 0;
        for (const Ereignis& e : ereignisse()) {
            n += istAnsage(e) && e.name == "Einstellungen, Untermenü" ? 1 : 0;
        }
        return n;
    };
    taste(Qt::Key_F10);
    // Runs the event loop for a while, so that an announcement sent only after the key was handled
    // is counted, including one that should not come.
    QTest::qWait(20);
    EXPECT_EQ(untermenues(), 0) << "Neues Spiel opens none";
    window_->menuBar()->setActiveAction(action("MEinstellungen"));
    QTest::qWait(20);
    EXPECT_EQ(untermenues(), 1);
    window_->menuBar()->setActiveAction(action("MEinstellungen"));
    QTest::qWait(20);
    EXPECT_EQ(untermenues(), 1) << "said once while it stays highlighted";
    taste(Qt::Key_Escape);
}

// After the menu, a message box or the input box, Qt names the board; the player is on the
// framed control, so that is named after it.
TEST_F(WindowAccessibility, TheFramedControlIsNamedWhenTheFocusComesBack) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
    // Moves the frame off tile 0, so naming the first tile by default would not pass.
    taste(Qt::Key_Right);
    taste(Qt::Key_F10);
    // Drops the Focus event that Right sent for tile 1 and those of opening the menu; what follows
    // comes from closing it.
    ereignisse().clear();
    taste(Qt::Key_Escape);
    QTest::qWait(20);
    ASSERT_TRUE(gehoert(QAccessible::Focus, control(QStringLiteral("Atom0"))->parentWidget()))
        << "Qt's own event for the board";
    ASSERT_FALSE(ereignisse().empty());
    // The order counts: the board's event may come, but the framed tile has to be the last thing
    // reported.
    const Ereignis& letztes = ereignisse().back();
    EXPECT_EQ(letztes.art, QAccessible::Focus);
    EXPECT_EQ(letztes.von, atom(1));
}

} // namespace
} // namespace quirlex::test
