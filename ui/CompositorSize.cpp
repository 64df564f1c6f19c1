// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CompositorSize.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace quirlex::ui {
namespace {

// Lets the box handle the events after which it fixes its size, then opens its largest.
class LargestSizeOpen final : public QObject {
public:
    explicit LargestSizeOpen(QWidget& box) : QObject(&box), box_(box) {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::LayoutRequest:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            break;
        default:
            return false;
        }
        if (watched != &box_ || drin_) {
            return false;
        }
        drin_ = true;
        QCoreApplication::sendEvent(watched, event);
        drin_ = false;
        box_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return true;
    }

private:
    QWidget& box_;
    bool drin_ = false; // the box is handling the event itself
};

} // namespace

bool compositorDecidesSize() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void keepLargestSizeOpen(QWidget& box) {
    if (compositorDecidesSize()) {
        new LargestSizeOpen(box);
    }
}

} // namespace quirlex::ui
