// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMainWindow;
class QWidget;

namespace quirlex::ui {

// F10 opens the window's menu bar from the keyboard, as on most desktops: the first item is
// highlighted and the bar takes the keys, the arrows move and open, Enter chooses and
// Escape leaves. Then the keys go back to `home`.
void bindMenuKey(QMainWindow& window, QWidget* home);

} // namespace quirlex::ui
