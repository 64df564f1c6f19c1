// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Announcer.h"

#include "ui/AccessibleControl.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

namespace quirlex::ui {

Announcer::Announcer(QWidget* window) : QObject(window), fenster_(window) {
    fenster_->installEventFilter(this);
    QAccessible::installActivationObserver(this);
}

Announcer::~Announcer() {
    QAccessible::removeActivationObserver(this);
}

void Announcer::announce(const QString& text) {
    if (!aktivGewesen_) {
        wartend_ << text;
        return;
    }
    wartend_.clear();
    say(text);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fenster_ && event->type() == QEvent::WindowActivate && !aktivGewesen_) {
        aktivGewesen_ = true;
        // After the screen reader has named the window and the control with the focus.
        QMetaObject::invokeMethod(this, &Announcer::sayWaiting, Qt::QueuedConnection);
    }
    return false;
}

void Announcer::accessibilityActiveChanged(bool active) {
    if (active && aktivGewesen_) {
        QMetaObject::invokeMethod(this, &Announcer::sayWaiting, Qt::QueuedConnection);
    }
}

void Announcer::sayWaiting() {
    if (!QAccessible::isActive()) {
        return;
    }
    for (const QString& text : std::as_const(wartend_)) {
        say(text);
    }
    wartend_.clear();
}

// With no assistive technology listening, Qt drops every event; so nothing is made or sent
// then, and a move or the start costs what it did.
void Announcer::say(const QString& text) {
    if (!QAccessible::isActive()) {
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(fenster_, text);
    QAccessible::updateAccessibility(&event);
#else
    QWidget* ziel = meldung();
    ziel->setAccessibleName(text);
    QAccessibleEvent event(ziel, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
#endif
}

// The next notification in turn, made on first use.
QWidget* Announcer::meldung() {
    if (leiste_ == nullptr) {
        leiste_ = new QWidget(fenster_);
        leiste_->setObjectName(QStringLiteral("Ansage"));
        makeAccessibleStatus(leiste_, QAccessible::StatusBar);
        // Nothing to see and nothing to click: the window looks and behaves as without it.
        leiste_->setAttribute(Qt::WA_TransparentForMouseEvents);
        leiste_->setGeometry(0, 0, 0, 0);
        leiste_->hide();
    }
    QWidget*& meldung = meldungen_[naechste_];
    naechste_ = (naechste_ + 1) % meldungen_.size();
    if (meldung == nullptr) {
        meldung = new QWidget(leiste_);
        makeAccessibleStatus(meldung, QAccessible::Notification);
    }
    return meldung;
}

void Announcer::announceSubmenus(const QMenuBar& bar) {
    // Qt highlights an item before it tells assistive technology, and may highlight it
    // twice: said once, after the item's own name. The name comes with it, since an item
    // of the bar opens its submenu at once on its first entry, whose name Orca says instead.
    const auto sagen = [this](QAction* item) {
        if (item == hervorgehoben_) {
            return;
        }
        hervorgehoben_ = item;
        if (item != nullptr && item->menu() != nullptr) {
            const QString text =
                QString(item->text()).remove(QLatin1Char('&')) + QStringLiteral(", Untermenü");
            QMetaObject::invokeMethod(
                this, [this, text] { announce(text); }, Qt::QueuedConnection);
        }
    };
    connect(&bar, &QMenuBar::hovered, this, sagen);
    for (QMenu* menu : bar.findChildren<QMenu*>()) {
        connect(menu, &QMenu::hovered, this, sagen);
    }
}

} // namespace quirlex::ui
