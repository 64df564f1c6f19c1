// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TileLabel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include <QFontMetricsF>
#include <QPainter>

namespace quirlex::ui {
namespace {

// The signs' span and the thickness of their strokes, against the x-height of the board's
// font, so that they grow with it. The font's own "+" and "-" are thin and small beside its
// digits; these are as large and firm as those of its bold face at half as large again: in
// Comic Neue at 96 dots per inch, an x-height of 7.8 pixels, 8.4 pixels across and strokes
// 2.3 pixels thick.
constexpr qreal ZeichenSpanne = 1.08;
constexpr qreal StrichStaerke = 0.3;

// How far the drawn asterisk spans, against the span of the "+".
constexpr qreal SternSpanne = 1.25;

// The three strokes' directions, at 90, 210 and 330 degrees, worked out by the compiler to the
// same bits as at run time: a call of sin or cos would page in a part of the maths library
// for the first frame.
constexpr std::array<QPointF, 3> Speichen = [] {
    std::array<QPointF, 3> richtungen{};
    std::size_t n = 0;
    for (const double degrees : {90.0, 210.0, 330.0}) {
        const double angle = degrees * std::numbers::pi / 180;
        richtungen[n++] = QPointF(std::cos(angle), -std::sin(angle));
    }
    return richtungen;
}();

// `rect` in pixels, widened to the device pixels that it touches at least half of. qRound,
// inline, where std::round would page in a part of the maths library for the first frame.
QRect inDevicePixels(const QRect& rect, qreal ratio) {
    return QRect(
        QPoint(qRound(rect.left() * ratio), qRound(rect.top() * ratio)),
        QPoint(qRound((rect.right() + 1) * ratio) - 1, qRound((rect.bottom() + 1) * ratio) - 1));
}

QRectF inPixels(const QRect& devicePixels, qreal ratio) {
    return QRectF(QPointF(devicePixels.topLeft()) / ratio, QSizeF(devicePixels.size()) / ratio);
}

// The "+" in the middle of `contents`, for a font of the given x-height, all in device pixels:
// two bars on whole device pixels, the one across as long as the one upright, crossing with
// arms of equal length. The minus is its bar across.
struct Kreuz {
    QRect quer;
    QRect hoch;
};

Kreuz plusIn(const QRect& contents, qreal xHeight) {
    const int dicke = std::max(1, qRound(StrichStaerke * xHeight));
    const int arm = std::max(1, qRound((ZeichenSpanne * xHeight - dicke) / 2));
    const int spanne = dicke + 2 * arm;
    const QPoint ecke(contents.left() + (contents.width() - spanne) / 2,
                      contents.top() + (contents.height() - spanne) / 2);
    return {QRect(ecke + QPoint(0, arm), QSize(spanne, dicke)),
            QRect(ecke + QPoint(arm, 0), QSize(dicke, spanne))};
}

// The font's "*" is a small raised star, in Comic Neue five blunt points that run into one
// blob at 96 dots per inch. Drawn instead around `middle`, in pixels: three strokes
// `thickness` thick, crossing there, that reach `radius` from it to either side.
void drawAsterisk(QPainter& painter, QPointF middle, qreal thickness, qreal radius,
                  const QColor& ink) {
    QPen pen(ink, thickness);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (const QPointF& richtung : Speichen) {
        const QPointF spoke = radius * richtung;
        painter.drawLine(middle - spoke, middle + spoke);
    }
}

} // namespace

void TileLabel::paintLabel(QPaintEvent* event) {
    const QString& caption = text();
    if (caption != QLatin1String("+") && caption != QLatin1String("-") &&
        caption != QLatin1String("*")) {
        MouseLabel::paintLabel(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // The painter's scale is the device pixel ratio of what it paints on: the screen, the
    // tile's picture of itself, or an image of any other ratio.
    const qreal ratio = painter.deviceTransform().m11();
    const Kreuz plus =
        plusIn(inDevicePixels(contentsRect(), ratio), QFontMetricsF(font()).xHeight() * ratio);
    const QColor ink = palette().color(foregroundRole());
    if (caption == QLatin1String("*")) {
        // Antialiased where the font's text is, so that the strokes look like the digits'.
        painter.setRenderHint(QPainter::Antialiasing,
                              !(font().styleStrategy() & QFont::NoAntialias));
        // As thick as the bars, and a little longer than the "+" so that six spokes keep apart.
        drawAsterisk(painter, inPixels(plus.quer & plus.hoch, ratio).center(),
                     plus.hoch.width() / ratio, SternSpanne / 2 * plus.hoch.height() / ratio, ink);
        return;
    }
    painter.fillRect(inPixels(plus.quer, ratio), ink);
    if (caption == QLatin1String("+")) {
        painter.fillRect(inPixels(plus.hoch, ratio), ink);
    }
}

} // namespace quirlex::ui
