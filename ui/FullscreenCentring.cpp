// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FullscreenCentring.h"

#include "ui/CompositorSize.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace quirlex::ui {

FullscreenCentring::FullscreenCentring(QWidget* window)
    : QObject(window), window_(window), frei_(compositorDecidesSize()) {
    // The window must already have its layout here.
    window->layout()->setSizeConstraint(frei_ ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    window->installEventFilter(this);
}

bool FullscreenCentring::eventFilter(QObject* watched, QEvent* event) {
    QLayout* layout = window_->layout();
    if (watched != window_ || frei_) {
        return false;
    }
    const bool gross = window_->isFullScreen() || window_->isMaximized();
    if (event->type() == QEvent::WindowStateChange) {
        if (gross) {
            // The constraint goes first: under SetFixedSize the layout would fix the size again
            // when next activated. The limits it set stay behind, so they are opened by hand.
            layout->setSizeConstraint(QLayout::SetNoConstraint);
            window_->setMinimumSize(0, 0);
            window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else {
            // Cleared before the size is fixed again, since the layout counts these margins into
            // it.
            window_->setContentsMargins({});
            layout->setSizeConstraint(QLayout::SetFixedSize);
        }
    } else if (event->type() == QEvent::Resize && gross) {
        // Margins that centre the content; the layout, which sees the resize after this
        // filter, lays it out within them at once.
        const QSize inhalt = layout->totalSizeHint().shrunkBy(window_->contentsMargins());
        // Never negative, even where the window is smaller than its content.
        const QSize rand = (window_->size() - inhalt).expandedTo({0, 0});
        const int links = rand.width() / 2;
        const int oben = rand.height() / 2;
        // An odd pixel goes to the right or bottom: 201 spare pixels across give 100 left and 101
        // right.
        window_->setContentsMargins(links, oben, rand.width() - links, rand.height() - oben);
    }
    return false;
}

} // namespace quirlex::ui
