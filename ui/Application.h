// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

namespace quirlex::ui {

// What the program sets up once before its window is made: its name and icon, the font
// substitute and Qt's own German texts (the context menu of an entry field, for one).
void setUpApplication(QApplication& app);

} // namespace quirlex::ui
