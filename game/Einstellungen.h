// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "puzzle/Schwierigkeit.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quirlex {

// The settings that shape the next puzzle, as a run starts with them.
struct Einstellungen {
    float MaxBetrag = 10;     // 0 to 10
    std::int16_t Stellen = 0; // 0 or 1
    Schwierigkeit schwierigkeit = Schwierigkeit::Beliebig;
    friend bool operator==(const Einstellungen&, const Einstellungen&) = default;
};

// The settings from their stored texts, which come from outside and are read like the
// player's answers: `maxBetrag` by the rules of the "Maximum" box, except that a negative
// number, which the game never stores, counts as unreadable; `stellen` only as "0" or "1";
// `schwierigkeit` only as one of the names of schwierigkeitName. An unreadable value gives
// its default.
Einstellungen einstellungenAus(std::string_view maxBetrag, std::string_view stellen,
                               std::string_view schwierigkeit = {});

// A puzzle that one run made ahead and left to the next, as its code, with the settings it was
// made for. It comes from outside too: Puzzle reads the code and compares the settings.
struct GemerktesRaetsel {
    Einstellungen fuer;
    std::string code;
    friend bool operator==(const GemerktesRaetsel&, const GemerktesRaetsel&) = default;
};

} // namespace quirlex
