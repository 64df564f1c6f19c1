// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CurrentItemSpoken.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QPointer>

namespace quirlex::ui {
namespace {

class CurrentItemFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
            // After Qt's own focus event for the list, which it sends on its way out.
            QPointer<QAbstractItemView> view = static_cast<QAbstractItemView*>(watched);
            QMetaObject::invokeMethod(
                this,
                [view] {
                    if (view == nullptr || !view->hasFocus() || !view->currentIndex().isValid()) {
                        return;
                    }
                    // A list's accessible children are its rows, in order.
                    QAccessibleEvent focus(view, QAccessible::Focus);
                    focus.setChild(view->currentIndex().row());
                    QAccessible::updateAccessibility(&focus);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void speakCurrentItemOnFocus(QAbstractItemView& view) {
    view.installEventFilter(new CurrentItemFilter(&view));
}

} // namespace quirlex::ui
