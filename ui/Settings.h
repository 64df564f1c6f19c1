// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Einstellungen.h"

#include <optional>

#include <QSettings>
#include <QString>

namespace quirlex::ui {

// The settings file in the desktop's configuration location (on Linux
// $XDG_CONFIG_HOME/Quirlex/Quirlex.conf, by default ~/.config/Quirlex/Quirlex.conf), under
// the names the game gives the settings. Its contents come from outside: every value is
// checked when read, and a missing or unreadable file gives the defaults. A file that is no
// regular file (a FIFO would block the start for good) or larger than MaxGroesse is never
// opened: the game starts with the defaults and keeps changes only for the run. Writing
// goes to Qt's buffer and reaches the file from the event loop; a location that cannot be
// written leaves the game as it is, only without memory of the settings.
class SettingsFile {
public:
    // Far above the few lines the game writes.
    static constexpr qint64 MaxGroesse = 64 * 1024;

    SettingsFile();

    Einstellungen read() const;
    void write(const Einstellungen& einstellungen);
    // The puzzle the last run left this one, if the file names one: its code and settings as
    // texts, checked by the game. Nothing removes it.
    std::optional<GemerktesRaetsel> readNextPuzzle() const;
    void writeNextPuzzle(const std::optional<GemerktesRaetsel>& gemerkt);
    // Why the file is left alone, in German for the player; empty when it is used.
    const QString& note() const noexcept { return note_; }

private:
    std::optional<QSettings> settings_;
    QString note_;
};

} // namespace quirlex::ui
