// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;
class QCoreApplication;

namespace quirlex::ui {

// What an answer on the terminal needs as well: the program's names and version, and Qt's
// own German texts (the headings of the help, for one).
void setUpCoreApplication(QCoreApplication& app);

// What the program sets up once before its window is made: the above, the icon and the
// accessible controls.
void setUpApplication(QApplication& app);

} // namespace quirlex::ui
