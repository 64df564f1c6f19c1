// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FocusFrame.h"

#include <algorithm>
#include <chrono>

#include <QPainter>
#include <QTimer>
#include <QTransform>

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

// Drawn in the device's own pixels: at a scale such as 1.25 the frame's edges in pixels
// fall between device pixels, and each side would round to a width of its own. Here every
// side is the same whole number of device pixels wide, and as far from the edge.
void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QTransform geraet = painter.deviceTransform();
    const qreal massstab = geraet.m11();
    const QRectF flaeche = geraet.mapRect(QRectF(rect()));
    const int abstand = qRound(Abstand * massstab);
    const int breite = std::max(1, qRound(Breite * massstab));
    const QRect aussen = QRect(QPoint(qRound(flaeche.left()), qRound(flaeche.top())),
                               QPoint(qRound(flaeche.right()) - 1, qRound(flaeche.bottom()) - 1))
                             .adjusted(abstand, abstand, -abstand, -abstand);
    painter.setWorldTransform(geraet.inverted());
    painter.fillRect(QRect(aussen.left(), aussen.top(), aussen.width(), breite), Farbe);
    painter.fillRect(QRect(aussen.left(), aussen.bottom() - breite + 1, aussen.width(), breite),
                     Farbe);
    painter.fillRect(QRect(aussen.left(), aussen.top(), breite, aussen.height()), Farbe);
    painter.fillRect(QRect(aussen.right() - breite + 1, aussen.top(), breite, aussen.height()),
                     Farbe);
}

} // namespace quirlex::ui
