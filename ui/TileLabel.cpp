// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TileLabel.h"

#include "ui/Fonts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>

namespace quirlex::ui {
namespace {

// The ink of `text` drawn in `font`, relative to its origin on the baseline, from the
// glyphs' outlines. The font's own glyph boxes are no guide: Comic Neue's reach from the
// top of the ink down to the baseline.
QRectF inkOf(const QFont& font, const QString& text) {
    QPainterPath outline;
    outline.addText(QPointF(), font, text);
    return outline.boundingRect();
}

// How far the drawn asterisk spans, against the height of the font's "+".
constexpr qreal SternSpanne = 1.25;

// `position` in pixels, moved to the nearest edge between device pixels.
qreal onDevicePixel(qreal position, qreal ratio) {
    return std::round(position * ratio) / ratio;
}

} // namespace

void TileLabel::paintLabel(QPaintEvent* event) {
    const QString sign = operatorSign(font(), text());
    if (sign.isEmpty()) {
        MouseLabel::paintLabel(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(foregroundRole()));
    const QPointF middle = QRectF(contentsRect()).center();
    if (sign == QLatin1String("*")) {
        drawAsterisk(painter, middle);
        return;
    }
    // The glyph starts on a whole device pixel, where its hinted strokes fill whole pixels.
    const QRectF ink = inkOf(font(), sign);
    const qreal ratio = devicePixelRatioF();
    painter.drawText(QPointF(onDevicePixel(middle.x() - ink.center().x(), ratio),
                             onDevicePixel(middle.y() - ink.center().y(), ratio)),
                     sign);
}

// The font's "*" is a small raised star, in Comic Neue five blunt points that run into one
// blob at 96 dots per inch. Drawn instead: three strokes as thick as the font's minus,
// crossing in the middle, a little larger than its "+" so that six spokes keep apart.
void TileLabel::drawAsterisk(QPainter& painter, QPointF middle) const {
    const qreal ratio = devicePixelRatioF();
    const qreal thickness = std::max(
        onDevicePixel(inkOf(font(), operatorSign(font(), QStringLiteral("-"))).height(), ratio),
        1 / ratio);
    const qreal radius = SternSpanne / 2 * inkOf(font(), QStringLiteral("+")).height();
    // Antialiased where the font's text is, so that the strokes look like the other signs'.
    painter.setRenderHint(QPainter::Antialiasing, !(font().styleStrategy() & QFont::NoAntialias));
    QPen pen = painter.pen();
    pen.setWidthF(thickness);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // The vertical stroke covers whole device pixels: its middle lies half its thickness
    // from an edge between them.
    const QPointF centre(onDevicePixel(middle.x() - thickness / 2, ratio) + thickness / 2,
                         onDevicePixel(middle.y() - thickness / 2, ratio) + thickness / 2);
    for (const double degrees : {90.0, 210.0, 330.0}) {
        const double angle = degrees * std::numbers::pi / 180;
        const QPointF spoke(radius * std::cos(angle), -radius * std::sin(angle));
        painter.drawLine(centre - spoke, centre + spoke);
    }
}

} // namespace quirlex::ui
