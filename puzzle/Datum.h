// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace quirlex {

// A day of the Gregorian calendar, as the player's local clock names it.
struct Datum {
    int jahr = 1970;
    int monat = 1; // 1 to 12
    int tag = 1;   // 1 to 31

    // Whether the day exists.
    bool gueltig() const noexcept;
    // Days since 1970-01-01, negative before it. Precondition: gueltig().
    std::int64_t tagesnummer() const noexcept;
    // Saturday or Sunday. Precondition: gueltig().
    bool wochenende() const noexcept;
    // "21.12.2026", as German dates are written.
    std::string text() const;
    // "21. Dezember 2026", as a German reader says it: speech engines read the written
    // form digit group by digit group, with every point. Precondition: gueltig().
    std::string gesprochen() const;

    friend bool operator==(const Datum&, const Datum&) = default;
};

} // namespace quirlex
