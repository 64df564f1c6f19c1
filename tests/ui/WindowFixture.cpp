// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include "PuzzleScript.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QWindow>

namespace quirlex::test {

// Puts a real window on screen with a scripted first deal and lets tests play it by mouse. The
// random source is scripted before the window is built from it, and the wait for exposure precedes
// any input. Helpers find widgets by object name, map their points to window coordinates and send
// events to the native window that show() creates.
void WindowFixture::SetUp() {
    skript::versuch(zufall_, skript::Beispiel);
    skript::austeilen(zufall_, Austeilung);
    window_.emplace(zufall_, Autor{"Jürgen Weiß", "jw@example.org"});
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window_));
}

QWidget* WindowFixture::control(const QString& name) const {
    auto* widget = window_->findChild<QWidget*>(name);
    // The failure is recorded without stopping, so a null still reaches the caller.
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

QLabel* WindowFixture::atom(int i) const {
    return qobject_cast<QLabel*>(control(QStringLiteral("Atom%1").arg(i)));
}

QLabel* WindowFixture::btom(int j) const {
    return qobject_cast<QLabel*>(control(QStringLiteral("Btom%1").arg(j)));
}

QLabel* WindowFixture::ergebnis() const {
    return qobject_cast<QLabel*>(control(QStringLiteral("Ergebnis")));
}

QAction* WindowFixture::action(const char* name) const {
    auto* item = window_->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(item, nullptr) << name;
    return item;
}

QWindow* WindowFixture::handle() const {
    return window_->windowHandle();
}

QPoint WindowFixture::onBoard(QPoint board) const {
    return window_->board().mapTo(&*window_, board);
}

int WindowFixture::atomShowing(int teil) {
    for (int i = 0; i < 11; ++i) {
        // Searches the fixed deal, not the board, so the answer holds after tiles have moved:
        // piece 0 is on tile 2.
        if (Austeilung[static_cast<std::size_t>(i)] == teil) {
            return i;
        }
    }
    ADD_FAILURE() << "no tile shows piece " << teil;
    return 0;
}

void WindowFixture::drag(int i, QPoint target, QPoint grab) {
    const QPoint start = atom(i)->mapTo(&*window_, grab);
    // Adding the grab offset puts the tile's corner, not the pointer, at the target: target (100,
    // 50) with grab (24, 16) releases at board point (124, 66).
    const QPoint end = onBoard(target + grab);
    QTest::mousePress(handle(), Qt::LeftButton, {}, start);
    QTest::mouseMove(handle(), (start + end) / 2);
    QTest::mouseMove(handle(), end);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, end);
}

void WindowFixture::dragToSlot(int i, int j) {
    // pos() is relative to the slot's parent but is read as board pixels, so both origins must
    // coincide.
    drag(i, btom(j)->pos());
}

void WindowFixture::click(QWidget* widget) {
    // The widget must extend beyond (10, 10), or the click misses it.
    QTest::mouseClick(handle(), Qt::LeftButton, {}, widget->mapTo(&*window_, QPoint(10, 10)));
}

void WindowFixture::placeRow(const std::array<int, 11>& row) {
    for (int s = 0; s < 11; ++s) {
        dragToSlot(atomShowing(row[static_cast<std::size_t>(s)]), s);
    }
}

} // namespace quirlex::test
