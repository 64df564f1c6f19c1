// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>

class QAction;
class QMenuBar;

namespace quirlex::ui {

// The menu items that run a routine of the game; each is named like its item (MNeu, ...).
struct MenuItems {
    QAction* mNeu;
    QAction* mTest;
    QAction* mTipp;
    QAction* mRegeln; // "Spielregeln", last in "Rätsel"
    QAction* mMax;
    QAction* m0;
    QAction* m1;
    QAction* mInfo;
    QAction* mEnde;
};

// Fills the bar with the game's menu tree: an Alt letter on every item of the bar, and the
// keys desktops use for a new game, the hint, the rules and quitting. Items that choose one
// of several values ("0" and "1") carry check marks, one checked at a time.
MenuItems buildMenuTree(QMenuBar& bar);

// Makes `items` checkable and exclusive: checking one unchecks the others, and choosing the
// checked one keeps it checked. The group belongs to the first item's parent.
void makeExclusiveChoice(std::initializer_list<QAction*> items);

} // namespace quirlex::ui
