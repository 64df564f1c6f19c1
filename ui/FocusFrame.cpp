// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FocusFrame.h"

#include <chrono>

#include <QPainter>
#include <QTimer>

namespace quirlex::ui {
namespace {

// Two pixels wide, one pixel inside the control's own border: the control's colour still
// shows within and around it.
constexpr int Abstand = 2;
constexpr int Breite = 2;
const QColor Farbe(0, 0, 128);
// Long enough to be seen, short enough not to hold up the next key.
constexpr std::chrono::milliseconds Blinkzeit(150);

} // namespace

FocusFrame::FocusFrame(QWidget* control) : QWidget(control) {
    setObjectName(QStringLiteral("Fokusrahmen"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    moveTo(control);
}

void FocusFrame::moveTo(QWidget* control, bool aussen) {
    control_ = control;
    QWidget* traeger = aussen ? control->parentWidget() : control;
    if (traeger != parentWidget()) {
        setParent(traeger);
    }
    if (aussen) {
        const int weg = AussenBreite;
        // Clipped where the parent clips the control: a frame past the edge is not seen.
        setGeometry(control->geometry().adjusted(-weg, -weg, weg, weg) & traeger->rect());
    } else {
        setGeometry(control->rect());
    }
    raise();
    show();
}

void FocusFrame::flash() {
    hide();
    QTimer::singleShot(Blinkzeit, this, [this] { show(); });
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Farbe);
    // A one-pixel pen draws a rectangle one pixel wider and higher than it is given.
    const QRect innen = rect().adjusted(Abstand, Abstand, -Abstand - 1, -Abstand - 1);
    for (int n = 0; n < Breite; ++n) {
        painter.drawRect(innen.adjusted(n, n, -n, -n));
    }
}

} // namespace quirlex::ui
