// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/MouseLabel.h"

#include <QPointF>

class QPainter;

namespace quirlex::ui {

// A tile. A lone operator is drawn with its ink in the middle of the tile: as a line of
// text, the "*" of most fonts sits high and the "-" low, and neither reads at a glance
// beside the digits. Where the font has no asterisk operator, "*" is drawn as six spokes.
// Only the drawing changes; `text()`, which the game reads back and assistive technology
// presents, stays the caption.
class TileLabel : public MouseLabel {
    Q_OBJECT

public:
    using MouseLabel::MouseLabel;

protected:
    void paintLabel(QPaintEvent* event) override;

private:
    // Around `middle`, in the label's pixels, with the painter's pen colour.
    void drawAsterisk(QPainter& painter, QPointF middle) const;
};

} // namespace quirlex::ui
