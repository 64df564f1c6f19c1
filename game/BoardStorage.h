// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Einstellungen.h"
#include "record/Spielbericht.h"

namespace quirlex {

// What the board keeps across runs: the settings and the journal of ended games.
class BoardStorage {
public:
    virtual ~BoardStorage() = default;

    // The settings as the player last chose them, kept for the next start. Keeping them
    // may fail; the game goes on all the same.
    virtual void saveSettings(const Einstellungen& einstellungen) = 0;
    // An ended game for the journal of games, which keeps it across runs. Keeping it may
    // fail; the game goes on all the same.
    virtual void recordGame(const Spielbericht& bericht) = 0;
    // Starts the journal afresh: the old one is kept under another name, nothing deleted.
    // False when that failed.
    virtual bool resetJournal() = 0;
};

} // namespace quirlex
