// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace quirlex {

// One control of the board: tile Atom(index), slot Btom(index) or the target Ergebnis
// (index 0). The focus frame sits on one, and each has a text for screen readers.
struct Steuerelement {
    enum class Art : std::uint8_t { Atom, Btom, Ergebnis };
    Art art = Art::Atom;
    int index = 0;
    friend bool operator==(const Steuerelement&, const Steuerelement&) = default;
};

// What a screen reader reads of a control, in German. Slots are counted from 1 here, as
// people count: slot index 3 is "Feld 4".
struct Beschreibung {
    std::string name;
    std::string wert;
    std::string hinweis; // a note on what can be done, or empty
    friend bool operator==(const Beschreibung&, const Beschreibung&) = default;
};

} // namespace quirlex
