// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

namespace quirlex::ui {

// A window of one size tells the window manager so, and then no maximise is offered. Some
// window managers make it fullscreen all the same, from their menus or keys, or maximise it,
// and keep it at its size in a corner of a black screen. This lets such a window grow while
// it is fullscreen or maximised, holds what it shows in the middle, and gives it back its
// one size afterwards. The window's layout fixes its size (QLayout::SetFixedSize) in the
// normal state.
//
// Under Wayland the compositor decides (compositorDecidesSize): there the window has only a
// smallest size and takes whatever size it is given; what it shows centres itself
// (BoardArea).
class FullscreenCentring final : public QObject {
    Q_OBJECT

public:
    // Watches `window` for as long as the window lives.
    explicit FullscreenCentring(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    bool frei_;
};

} // namespace quirlex::ui
