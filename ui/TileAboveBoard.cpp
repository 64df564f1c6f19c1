// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TileAboveBoard.h"

namespace quirlex::ui {

TileAboveBoard::TileAboveBoard(QWidget* window) : QLabel(window) {
    setObjectName(QStringLiteral("KaertchenUeberDemBrett"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TileAboveBoard::follow(QWidget* tile) {
    // y() counts from the tile's parent: at -1 the picture shows, at 0 it goes.
    if (tile->isVisible() && tile->y() < 0) {
        tile_ = tile;
        // grab() renders the tile itself, including what its parent clips.
        setPixmap(tile->grab());
        // mapTo() needs this label's parent to be an ancestor of the tile.
        setGeometry(QRect(tile->mapTo(parentWidget(), QPoint(0, 0)), tile->size()));
        raise();
        show();
    } else if (tile == tile_) {
        tile_ = nullptr;
        hide();
    }
}

} // namespace quirlex::ui
