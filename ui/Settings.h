// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Einstellungen.h"

#include <QSettings>

namespace quirlex::ui {

// The settings file in the desktop's configuration location (on Linux
// $XDG_CONFIG_HOME/Quirlex/Quirlex.conf, by default ~/.config/Quirlex/Quirlex.conf), under
// the names the game gives the settings. Its contents come from outside: every value is
// checked when read, and a missing or unreadable file gives the defaults. Writing goes to
// Qt's buffer and reaches the file from the event loop; a location that cannot be written
// leaves the game as it is, only without memory of the settings.
class SettingsFile {
public:
    Einstellungen read() const;
    void write(const Einstellungen& einstellungen);

private:
    QSettings settings_;
};

} // namespace quirlex::ui
