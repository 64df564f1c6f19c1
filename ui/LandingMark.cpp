// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LandingMark.h"

#include "ui/Contrast.h"

#include <QPainter>

namespace quirlex::ui {
namespace {

// Pale enough that a place still reads as empty; 3.3:1 on the red board, but only 1.2:1
// on white, where the ochre (3.6:1) takes its place.
const QColor Hell(255, 236, 110);
const QColor Tief(190, 120, 0);

} // namespace

LandingMark::LandingMark(QWidget* parent) : QWidget(parent), fuellung_(Hell) {
    setObjectName(QStringLiteral("Landeplatz"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It paints every pixel it covers, so what lies below it need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

QColor LandingMark::fillOn(const QColor& ground) {
    return contrastRatio(Hell, ground) >= RandKontrast ? Hell : Tief;
}

void LandingMark::setGround(const QColor& ground) {
    if (const QColor fuellung = fillOn(ground); fuellung != fuellung_) {
        fuellung_ = fuellung;
        update();
    }
}

void LandingMark::paintEvent(QPaintEvent*) {
    // The border of a tile or slot, one pixel wide, in the dark ink that stands out on white
    // and on red alike; filled rather than stroked, so that it covers whole pixels at every
    // scale.
    QPainter painter(this);
    painter.fillRect(rect(), DunkleTinte);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), fuellung_);
}

} // namespace quirlex::ui
