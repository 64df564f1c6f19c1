// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/MouseLabel.h"

namespace quirlex::ui {

// A tile. A lone operator is drawn as strokes in the middle of the tile: as a line of text,
// the "*" of most fonts sits high and the "-" low, and both they and the "+" are thin beside
// the digits. "+" and "-" are bars on whole device pixels, "*" six spokes. Only the drawing
// changes; `text()`, which the game reads back and assistive technology presents, stays the
// caption.
class TileLabel : public MouseLabel {
    Q_OBJECT

public:
    using MouseLabel::MouseLabel;

protected:
    void paintLabel(QPaintEvent* event) override;
};

} // namespace quirlex::ui
