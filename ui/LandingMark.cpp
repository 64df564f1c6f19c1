// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LandingMark.h"

#include <QPainter>

namespace quirlex::ui {
namespace {

// Pale enough that a slot still reads as empty, strong enough to stand out on white and on
// the red board alike.
const QColor Farbe(255, 236, 110);

} // namespace

LandingMark::LandingMark(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Landeplatz"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void LandingMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Farbe);
    // The border of a tile or slot, in the colour the board draws borders in; a one-pixel
    // pen draws a rectangle one pixel wider and higher than it is given.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace quirlex::ui
