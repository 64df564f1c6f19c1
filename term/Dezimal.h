// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "term/Bruch.h"
#include "term/ExakterSchritt.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace quirlex {

// An exact decimal number m·10^-s with |m| < 2^63 and 0 <= s <= 18: sums, differences and
// products of number tokens without the gcd that every step of Bruch takes. The range is
// chosen so that Bruch holds every result too, with the same value: a reduced numerator and
// denominator never exceed |m| and 10^s. A step whose result leaves the range reports
// std::nullopt instead of rounding. The steps are inline: a result returned through memory
// and read back at once stalls the processor, and the solver takes millions of them.
class Dezimal {
public:
    static constexpr int MaxStellen = 18;

    constexpr Dezimal() noexcept = default; // 0

    // ziffern·10^-stellen; nullopt beyond the range.
    static constexpr std::optional<Dezimal> aus(std::int64_t ziffern, int stellen) noexcept {
        // The most negative 64-bit value is left out, so that every value has its negation.
        if (ziffern == std::numeric_limits<std::int64_t>::min() || stellen < 0 ||
            stellen > MaxStellen) {
            return std::nullopt;
        }
        return Dezimal(ziffern, stellen);
    }
    // The value of a fraction; nullopt for one that is no decimal of the range.
    static std::optional<Dezimal> aus(const Bruch& bruch) noexcept;

    constexpr std::int64_t ziffern() const noexcept { return ziffern_; }
    constexpr int stellen() const noexcept { return stellen_; }

    // The digits at `stellen` places, stellen >= stellen(); false where they do not fit.
    constexpr bool ausgerichtet(int stellen, std::int64_t& ziffern) const noexcept {
        return !__builtin_mul_overflow(ziffern_, zehnerpotenz(stellen - stellen_), &ziffern);
    }

    static constexpr std::int64_t zehnerpotenz(int n) noexcept { return Zehnerpotenzen[n]; }

    // Equal values, whatever their number of places: 2,50 == 2,5.
    friend bool operator==(const Dezimal& a, const Dezimal& b) noexcept;

private:
    constexpr Dezimal(std::int64_t ziffern, int stellen) noexcept
        : ziffern_(ziffern), stellen_(stellen) {}

    static constexpr std::array<std::int64_t, MaxStellen + 1> Zehnerpotenzen = [] {
        std::array<std::int64_t, MaxStellen + 1> p{};
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i) {
            p[i] = p[i - 1] * 10;
        }
        return p;
    }();

    std::int64_t ziffern_ = 0;
    int stellen_ = 0;
};

constexpr std::optional<Dezimal> operator+(const Dezimal& a, const Dezimal& b) noexcept {
    const int stellen = std::max(a.stellen(), b.stellen());
    std::int64_t links = 0;
    std::int64_t rechts = 0;
    std::int64_t summe = 0;
    if (!a.ausgerichtet(stellen, links) || !b.ausgerichtet(stellen, rechts) ||
        __builtin_add_overflow(links, rechts, &summe)) {
        return std::nullopt;
    }
    return Dezimal::aus(summe, stellen);
}

constexpr std::optional<Dezimal> operator-(const Dezimal& a, const Dezimal& b) noexcept {
    // Every value in the range has its negation.
    const std::optional<Dezimal> minusB = Dezimal::aus(-b.ziffern(), b.stellen());
    return minusB ? a + *minusB : std::nullopt;
}

constexpr std::optional<Dezimal> operator*(const Dezimal& a, const Dezimal& b) noexcept {
    std::int64_t produkt = 0;
    if (__builtin_mul_overflow(a.ziffern(), b.ziffern(), &produkt)) {
        return std::nullopt;
    }
    return Dezimal::aus(produkt, a.stellen() + b.stellen());
}

// Exact steps for Stapelrechnung: a quotient is rarely a decimal, and "^" has no exact value
// here, so both end the evaluation.
struct DezimalArithmetik {
    using Zahl = Dezimal;

    static constexpr bool anwenden(char op, Dezimal& links, const Dezimal& rechts) noexcept {
        return exakterSchritt(op, links, rechts);
    }
    static constexpr bool festhalten(Dezimal&) noexcept { return true; }
};

} // namespace quirlex
