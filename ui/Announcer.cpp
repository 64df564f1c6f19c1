// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Announcer.h"

#include "ui/AccessibleControl.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quirlex::ui {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ansage"));
    makeAccessibleStatus(this, QAccessible::StatusBar);
    for (QWidget*& meldung : meldungen_) {
        meldung = new QWidget(this);
        makeAccessibleStatus(meldung, QAccessible::Notification);
    }
    // Nothing to see and nothing to click: the window looks and behaves as without it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(parentWidget(), text);
    QAccessible::updateAccessibility(&event);
#else
    QWidget* meldung = meldungen_[naechste_];
    naechste_ = (naechste_ + 1) % meldungen_.size();
    meldung->setAccessibleName(text);
    QAccessibleEvent event(meldung, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
#endif
}

void Announcer::announceSubmenus(const QMenuBar& bar) {
    // Qt highlights an item before it tells assistive technology, and may highlight it
    // twice: said once, after the item's own name.
    const auto sagen = [this](QAction* item) {
        if (item == hervorgehoben_) {
            return;
        }
        hervorgehoben_ = item;
        if (item != nullptr && item->menu() != nullptr) {
            QMetaObject::invokeMethod(
                this, [this] { announce(QStringLiteral("Untermenü")); }, Qt::QueuedConnection);
        }
    };
    connect(&bar, &QMenuBar::hovered, this, sagen);
    for (QMenu* menu : bar.findChildren<QMenu*>()) {
        connect(menu, &QMenu::hovered, this, sagen);
    }
}

} // namespace quirlex::ui
