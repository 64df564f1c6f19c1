// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

namespace quirlex {

// An exact rational number: numerator and denominator in 128 bits, always reduced, the
// denominator positive, so that two equal numbers have the same representation. Every
// operation reports an overflow or a division by zero as std::nullopt instead of rounding.
class Bruch {
public:
    using Ganz = __int128;

    constexpr Bruch() noexcept = default; // 0

    // zaehler / nenner reduced; nullopt for a zero denominator.
    static std::optional<Bruch> aus(Ganz zaehler, Ganz nenner) noexcept;

    // A number token: an optional "-", digits, optionally "," and digits, as isNumeric
    // accepts it without brackets. nullopt for any other text and for one that does not fit.
    static std::optional<Bruch> lesen(std::string_view text) noexcept;

    Ganz zaehler() const noexcept { return zaehler_; }
    Ganz nenner() const noexcept { return nenner_; }

    // The double nearest to the value, exactly when numerator and denominator both stay
    // within 2^53 (every value a game term can have); otherwise within a few units in the
    // last place.
    double naeherung() const noexcept;

    friend bool operator==(const Bruch&, const Bruch&) noexcept = default;
    friend std::optional<Bruch> operator*(const Bruch& a, const Bruch& b) noexcept;

private:
    constexpr Bruch(Ganz zaehler, Ganz nenner) noexcept : zaehler_(zaehler), nenner_(nenner) {}

    Ganz zaehler_ = 0;
    Ganz nenner_ = 1;
};

std::optional<Bruch> operator+(const Bruch& a, const Bruch& b) noexcept;
std::optional<Bruch> operator-(const Bruch& a, const Bruch& b) noexcept;
std::optional<Bruch> operator*(const Bruch& a, const Bruch& b) noexcept;
// nullopt also when b is 0.
std::optional<Bruch> operator/(const Bruch& a, const Bruch& b) noexcept;

// Exact steps for Stapelrechnung: "^" has no exact value here.
struct BruchArithmetik {
    using Zahl = Bruch;
    static bool anwenden(char op, Bruch& links, const Bruch& rechts) noexcept;
    static bool festhalten(Bruch&) noexcept { return true; }
};

} // namespace quirlex
