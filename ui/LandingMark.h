// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace quirlex::ui {

// Where the dragged tile lands when let go: a pale yellow tile-sized rectangle with a tile's
// border, on the slot or on the tile's place on the rack. It lies below every tile, so the
// dragged tile passes over it, and lets the mouse through.
class LandingMark : public QWidget {
    Q_OBJECT

public:
    explicit LandingMark(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quirlex::ui
