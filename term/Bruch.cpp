// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "term/Bruch.h"

#include "runtime/NumberText.h"
#include "term/ExakterSchritt.h"

#include <cstdint>
#include <limits>
#include <numeric>

namespace quirlex {
namespace {

using Ganz = Bruch::Ganz;
using Betrag = unsigned __int128;

// |x| without overflow, also for the most negative value.
Betrag betrag(Ganz x) noexcept {
    return x < 0 ? Betrag{0} - static_cast<Betrag>(x) : static_cast<Betrag>(x);
}

// Game values are small: the 64-bit gcd covers them, 128-bit division only the rest.
Betrag ggt(Betrag a, Betrag b) noexcept {
    constexpr Betrag Max64 = std::numeric_limits<std::uint64_t>::max();
    if (a <= Max64 && b <= Max64) {
        return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    }
    while (b != 0) {
        const Betrag r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// a / b, in 64 bits where both fit: 128-bit division is a slow library call.
Ganz teilen(Ganz a, Ganz b) noexcept {
    constexpr Ganz Min64 = std::numeric_limits<std::int64_t>::min();
    constexpr Ganz Max64 = std::numeric_limits<std::int64_t>::max();
    if (a > Min64 && a <= Max64 && b > Min64 && b <= Max64) {
        return static_cast<std::int64_t>(a) / static_cast<std::int64_t>(b);
    }
    return a / b;
}

bool mal(Ganz a, Ganz b, Ganz& ergebnis) noexcept {
    return !__builtin_mul_overflow(a, b, &ergebnis);
}

bool plus(Ganz a, Ganz b, Ganz& ergebnis) noexcept {
    return !__builtin_add_overflow(a, b, &ergebnis);
}

} // namespace

std::optional<Bruch> Bruch::aus(Ganz zaehler, Ganz nenner) noexcept {
    if (nenner == 0) {
        return std::nullopt;
    }
    // g >= 1 divides both; only the most negative value has no negation.
    const auto g = static_cast<Ganz>(ggt(betrag(zaehler), betrag(nenner)));
    if (g < 0) {
        return std::nullopt; // both are the most negative value
    }
    if (g != 1) {
        zaehler = teilen(zaehler, g);
        nenner = teilen(nenner, g);
    }
    if (nenner < 0) {
        if (zaehler == std::numeric_limits<Ganz>::min() ||
            nenner == std::numeric_limits<Ganz>::min()) {
            return std::nullopt;
        }
        zaehler = -zaehler;
        nenner = -nenner;
    }
    return Bruch(zaehler, nenner);
}

std::optional<Bruch> Bruch::lesen(std::string_view text) noexcept {
    const bool negativ = text.starts_with('-');
    if (negativ) {
        text.remove_prefix(1);
    }
    // Trailing zeros of a fraction change nothing and must not overflow the denominator.
    if (const std::size_t komma = text.find(','); komma != std::string_view::npos) {
        const std::size_t letzte = text.find_last_not_of('0');
        if (letzte > komma) {
            text = text.substr(0, letzte + 1);
        } else if (letzte == komma && komma + 1 < text.size()) {
            text = text.substr(0, komma); // all zeros: a whole number
        }
    }
    Ganz ziffern = 0;
    Ganz nenner = 1;
    bool komma = false;
    bool ziffernVorKomma = false;
    bool ziffernNachKomma = false;
    for (const char c : text) {
        if (c == ',' && !komma && ziffernVorKomma) {
            komma = true;
        } else if (isDigit(c)) {
            if (!mal(ziffern, 10, ziffern) || !plus(ziffern, c - '0', ziffern) ||
                (komma && !mal(nenner, 10, nenner))) {
                return std::nullopt;
            }
            (komma ? ziffernNachKomma : ziffernVorKomma) = true;
        } else {
            return std::nullopt;
        }
    }
    if (!ziffernVorKomma || komma != ziffernNachKomma) {
        return std::nullopt;
    }
    return aus(negativ ? -ziffern : ziffern, nenner);
}

double Bruch::naeherung() const noexcept {
    constexpr Ganz Exakt = Ganz{1} << 53;
    if (betrag(zaehler_) <= Exakt && nenner_ <= Exakt) {
        // Both convert exactly, so the one rounding is the division's.
        return static_cast<double>(zaehler_) / static_cast<double>(nenner_);
    }
    return static_cast<double>(static_cast<long double>(zaehler_) /
                               static_cast<long double>(nenner_));
}

std::optional<Bruch> operator+(const Bruch& a, const Bruch& b) noexcept {
    Ganz zaehler = 0;
    Ganz nenner = a.nenner();
    if (a.nenner() == b.nenner()) {
        // The frequent case of numbers with as many decimal places.
        if (!plus(a.zaehler(), b.zaehler(), zaehler)) {
            return std::nullopt;
        }
        return Bruch::aus(zaehler, nenner);
    }
    // a/m + b/n = (a·(n/g) + b·(m/g)) / (m/g·n) with g = gcd(m, n).
    const auto g = static_cast<Ganz>(ggt(betrag(a.nenner()), betrag(b.nenner())));
    const Ganz m = teilen(a.nenner(), g);
    const Ganz n = teilen(b.nenner(), g);
    Ganz links = 0;
    Ganz rechts = 0;
    if (!mal(a.zaehler(), n, links) || !mal(b.zaehler(), m, rechts) ||
        !plus(links, rechts, zaehler) || !mal(m, b.nenner(), nenner)) {
        return std::nullopt;
    }
    return Bruch::aus(zaehler, nenner);
}

std::optional<Bruch> operator-(const Bruch& a, const Bruch& b) noexcept {
    if (b.zaehler() == std::numeric_limits<Ganz>::min()) {
        return std::nullopt;
    }
    const std::optional<Bruch> minusB = Bruch::aus(-b.zaehler(), b.nenner());
    return minusB ? a + *minusB : std::nullopt;
}

std::optional<Bruch> operator*(const Bruch& a, const Bruch& b) noexcept {
    // Cancelling crosswise first keeps the factors small and leaves the product reduced,
    // with a positive denominator.
    const auto g1 = static_cast<Ganz>(ggt(betrag(a.zaehler()), betrag(b.nenner())));
    const auto g2 = static_cast<Ganz>(ggt(betrag(b.zaehler()), betrag(a.nenner())));
    Ganz zaehler = 0;
    Ganz nenner = 0;
    if (!mal(teilen(a.zaehler(), g1), teilen(b.zaehler(), g2), zaehler) ||
        !mal(teilen(a.nenner(), g2), teilen(b.nenner(), g1), nenner)) {
        return std::nullopt;
    }
    return Bruch(zaehler, nenner);
}

std::optional<Bruch> operator/(const Bruch& a, const Bruch& b) noexcept {
    const std::optional<Bruch> kehrwert = Bruch::aus(b.nenner(), b.zaehler());
    return kehrwert ? a * *kehrwert : std::nullopt;
}

bool BruchArithmetik::anwenden(char op, Bruch& links, const Bruch& rechts) noexcept {
    return exakterSchritt(op, links, rechts);
}

} // namespace quirlex
