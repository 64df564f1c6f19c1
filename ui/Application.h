// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;
class QCoreApplication;

namespace quirlex::ui {

// What an answer on the terminal needs as well: the program's names and version, and Qt's
// own German texts (the headings of the help, for one).
void setUpCoreApplication(QCoreApplication& app);

// What the program sets up once before its window is made: the names and the accessible
// controls.
void setUpApplication(QApplication& app);

// What the first frame does not show, and so comes after it: Qt's own German texts (the names
// of keys in the menus, the edit menu of an entry) and the window icon. Each costs the start-up
// files or images of its own. Later calls do nothing.
void setUpAfterFirstFrame();

} // namespace quirlex::ui
