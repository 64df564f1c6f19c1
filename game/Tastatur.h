// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace quirlex {

// The keys that play the game; the board's keyboard maps its own keys onto these.
// Characters typed for the term travel as text, not as a Taste.
enum class Taste : std::uint8_t {
    Links,
    Rechts,
    Hoch,
    Runter,
    Tab, // also Shift+Tab: there are two stops, the board and the target
    Leertaste,
    Eingabe,
    Rueckschritt,
};

} // namespace quirlex
