// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

#include <QAccessible>
#include <QAction>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QMenuBar;

namespace quirlex::ui {

// Says a text through the screen reader once, without moving the focus. Qt 6.8 has an
// event for it. Before that, a name change is no use: Qt 6.4 sends it to AT-SPI without
// the new name, and Orca drops it. What Orca does speak is a notification appearing in a
// status bar, and it speaks it without a role name; so this is an invisible status bar
// whose notifications appear anew with each text. Orca reads a notification's name when
// it gets round to the event, so texts in quick succession take turns among several. The
// bar is made when the first text is said with assistive technology listening.
//
// What is said before the window first shows, the first deal, no screen reader could hear:
// it waits until the window is first active, or, when assistive technology comes later,
// until it is there; anything said after that makes it old news.
class Announcer : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    // `window`: the window that the texts are about, which holds the bar.
    explicit Announcer(QWidget* window);
    ~Announcer() override;

    void announce(const QString& text);
    // Says "<item>, Untermenü" whenever an item of `bar` or of its menus that opens a
    // submenu is highlighted: Qt 6.4 gives such an item no role or state that tells.
    void announceSubmenus(const QMenuBar& bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void say(const QString& text);
    // Says the waiting texts once the window is up and assistive technology listens.
    void sayWaiting();
    QWidget* meldung();

    QWidget* fenster_;
    QWidget* leiste_ = nullptr;
    std::array<QWidget*, 16> meldungen_{};
    std::size_t naechste_ = 0;
    QPointer<QAction> hervorgehoben_;
    bool aktivGewesen_ = false;
    QStringList wartend_;
};

} // namespace quirlex::ui
