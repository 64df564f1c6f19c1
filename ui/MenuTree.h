// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Schwierigkeit.h"

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace quirlex::ui {

// The menu items that run a routine of the game; each is named like its item (MNeu, ...).
struct MenuItems {
    QAction* mNeu;
    QAction* mTest;
    QAction* mTipp;
    // "Rätsel", between "Tipp" and "Einstellungen"; more items follow its three.
    QMenu* mRaetsel;
    QAction* mCodeKopieren;
    QAction* mCodeEingeben;
    QAction* mTagesraetsel;
    QAction* mErgebnis;
    QAction* mLoesungen;
    QAction* mStatistik;
    QAction* mMax;
    QAction* m0;
    QAction* m1;
    // "Schwierigkeit" in "Einstellungen", by class; exactly one is checked.
    std::array<QAction*, 4> mSchwierigkeit;
    QAction* mInfo;
    QAction* mEnde;
};

// Fills the bar with the game's menu tree: no shortcuts, no mnemonics, and check marks only
// in "Schwierigkeit".
MenuItems buildMenuTree(QMenuBar& bar);

} // namespace quirlex::ui
