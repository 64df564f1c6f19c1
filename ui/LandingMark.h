// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace quirlex::ui {

// Where the dragged tile lands when let go: a tile-sized rectangle with a dark border, on
// the slot or on the tile's place on the rack, filled so that it stands out on either. It
// lies below every tile, so the dragged tile passes over it, and lets the mouse through.
class LandingMark : public QWidget {
    Q_OBJECT

public:
    explicit LandingMark(QWidget* parent);

    // The fill on a ground of that colour: pale yellow where it stands out enough, as on the
    // red board, and a deep ochre on the white slots.
    static QColor fillOn(const QColor& ground);
    void setGround(const QColor& ground);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fuellung_;
};

} // namespace quirlex::ui
