// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class QString;
class QWidget;

namespace quirlex::ui {

// The board's tiles, slots and target as assistive technology sees them: the widget's
// accessible name and description, a value of their own and a focused state that follows
// the game's focus frame, while the real keyboard focus stays with the board.

// Gives `control` that accessible interface, with `role`; before it is first asked for.
void makeAccessibleControl(QWidget* control, QAccessible::Role role);
// The same for a widget that never takes the focus, such as a status bar.
void makeAccessibleStatus(QWidget* widget, QAccessible::Role role);
// Both announce a change.
void setAccessibleValue(QWidget* control, const QString& value);
void setAccessibleFocus(QWidget* control, bool focused);
// Tells assistive technology again that `control` has the focus, as when the window's
// keyboard focus comes back to the board from a dialog or the menu.
void repeatAccessibleFocus(QWidget* control);

// Once, before the first window is made.
void installAccessibleControls();

} // namespace quirlex::ui
