// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Under Wayland the compositor, not the window, decides a window's size: it maximises a
// window of one size all the same, and a window that then keeps a size of its own breaks
// the protocol and is shut down, the whole game with it.
namespace quirlex::ui {

bool compositorDecidesSize();

// Qt's message and input boxes fix their size each time they lay themselves out. Under
// Wayland this gives such a box back an open largest size right after, so that it takes
// the size a compositor gives it; elsewhere it does nothing. For as long as `box` lives.
void keepLargestSizeOpen(QWidget& box);

} // namespace quirlex::ui
