// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TargetLabel.h"

#include "ui/FocusFrame.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

namespace quirlex::ui {
namespace {

// The smallest step of a font size that changes what is drawn at 96 dots per inch.
constexpr qreal SchrittPunkte = 0.75;
constexpr qreal KleinstePunkte = 6;
// Pixels between the label's left edge and its text.
constexpr int Einzug = 3;

} // namespace

TargetLabel::TargetLabel(QWidget* parent) : MouseLabel(parent) {
    // The focus frame lies just outside the left edge: the text keeps a few pixels from it.
    setContentsMargins(Einzug, 0, 0, 0);
    showWhetherClickable();
}

QFont TargetLabel::fittingFont() const {
    // The parent clips the label: what lies past its edge is not seen.
    QRect visible = contentsRect();
    if (const QWidget* parent = parentWidget()) {
        visible &= QRect(mapFromParent(QPoint(0, 0)), parent->size());
    }
    // The focus frame around the target lies inside the board's edge, and the text ends
    // before it.
    visible.setRight(visible.right() - FocusFrame::AussenBreite);
    QFont font = this->font();
    const auto fits = [&] {
        const QFontMetricsF metrics(font, this);
        const QRectF ink = metrics.boundingRect(text());
        // Ink and advance both, and one pixel to spare for the rounding of glyph positions.
        return std::max(ink.right(), metrics.horizontalAdvance(text())) + 1 <= visible.width();
    };
    while (!fits() && font.pointSizeF() - SchrittPunkte >= KleinstePunkte) {
        font.setPointSizeF(font.pointSizeF() - SchrittPunkte);
    }
    return font;
}

void TargetLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    QFont font = fittingFont();
    font.setUnderline(isEnabled() && underMouse());
    painter.setFont(font);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), text(), foregroundRole());
}

void TargetLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        showWhetherClickable();
    }
    MouseLabel::changeEvent(event);
}

void TargetLabel::enterEvent(QEnterEvent* event) {
    update();
    MouseLabel::enterEvent(event);
}

void TargetLabel::leaveEvent(QEvent* event) {
    update();
    MouseLabel::leaveEvent(event);
}

void TargetLabel::showWhetherClickable() {
    if (isEnabled()) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
}

} // namespace quirlex::ui
