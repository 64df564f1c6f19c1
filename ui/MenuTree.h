// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAction;
class QMenuBar;

namespace quirlex::ui {

// The menu items that run a routine of the game; each is named like its item (MNeu, ...).
struct MenuItems {
    QAction* mNeu;
    QAction* mTest;
    QAction* mTipp;
    QAction* mErgebnis;
    QAction* mLoesungen;
    QAction* mStatistik;
    QAction* mMax;
    QAction* m0;
    QAction* m1;
    QAction* mInfo;
    QAction* mEnde;
};

// Fills the bar with the game's menu tree: no check marks, no shortcuts, no mnemonics.
MenuItems buildMenuTree(QMenuBar& bar);

} // namespace quirlex::ui
