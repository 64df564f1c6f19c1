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
    // It paints every pixel it covers, so what lies below it need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void LandingMark::paintEvent(QPaintEvent*) {
    // The border of a tile or slot, one pixel wide in the colour the board draws borders in;
    // filled rather than stroked, so that it covers whole pixels at every scale.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), Farbe);
}

} // namespace quirlex::ui
