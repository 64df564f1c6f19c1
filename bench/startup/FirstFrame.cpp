// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirstFrame.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Children paint in creation order, each after its parent: the last visible child of the
// last visible child ... is painted last.
QWidget* lastDrawn(QWidget* widget) {
    for (;;) {
        QWidget* last = nullptr;
        for (QObject* child : widget->children()) {
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow() && w->isVisible()) {
                last = w;
            }
        }
        if (last == nullptr) {
            return widget;
        }
        widget = last;
    }
}

class ExitOnPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Once this paint and the flush of its frame are done, and before what the
            // program queued for after its first frame: that is no longer start-up.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            std::_Exit(0);
        }
        return QObject::event(event);
    }
};

} // namespace

void exitAfterFirstFrame(QWidget& window) {
    window.show();
    lastDrawn(&window)->installEventFilter(new ExitOnPaint(&window));
}
