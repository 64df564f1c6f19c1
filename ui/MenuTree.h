// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "puzzle/Schwierigkeit.h"

#include <array>
#include <span>

class QAction;
class QMenu;
class QMenuBar;

namespace quirlex::ui {

// The menu items that run a routine of the game; each is named like its item (MNeu, ...).
struct MenuItems {
    QAction* mNeu;
    QAction* mTest;
    QAction* mTipp;
    // "Rätsel", between "Tipp" and "Einstellungen", with "Spielregeln" last.
    QMenu* mRaetsel;
    QAction* mCodeKopieren;
    QAction* mCodeEingeben;
    QAction* mTagesraetsel;
    QAction* mErgebnis;
    QAction* mLoesungen;
    QAction* mRegeln;
    QAction* mStatistik;
    QAction* mMax;
    QAction* m0;
    QAction* m1;
    // "Schwierigkeit" in "Einstellungen", by class; exactly one is checked.
    std::array<QAction*, 4> mSchwierigkeit;
    QAction* mInfo;
    QAction* mEnde;
};

// Fills the bar with the game's menu tree: a letter on every item, unique within its menu,
// which Alt opens on the bar and which alone chooses an item of an open menu; and the
// keys desktops use for a new game, the hint, the rules and quitting. Items that choose one
// of several values ("0" and "1", the four of "Schwierigkeit") carry check marks, one
// checked at a time.
MenuItems buildMenuTree(QMenuBar& bar);

// Makes `items` checkable and exclusive: checking one unchecks the others, and choosing the
// checked one keeps it checked. The group belongs to the first item's parent.
void makeExclusiveChoice(std::span<QAction* const> items);

} // namespace quirlex::ui
