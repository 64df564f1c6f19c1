// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPointer>

namespace quirlex::ui {

// A tile dragged past the board's top edge, over the menu bar. The board clips its
// children, so there a picture of the tile stands in for it: a child of the window above
// every other control, which lets the mouse through to the tile, where the drag goes on.
class TileAboveBoard : public QLabel {
    Q_OBJECT

public:
    explicit TileAboveBoard(QWidget* window);

    // After the tile moved: shown where it lies while its top is above the board's, else
    // hidden if it showed that tile.
    void follow(QWidget* tile);

private:
    QPointer<QWidget> tile_;
};

} // namespace quirlex::ui
