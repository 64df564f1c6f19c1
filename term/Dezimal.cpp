// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "term/Dezimal.h"

namespace quirlex {

std::optional<Dezimal> Dezimal::aus(const Bruch& bruch) noexcept {
    // The fewest places whose power of ten the (positive) denominator divides.
    for (int stellen = 0; stellen <= MaxStellen; ++stellen) {
        const Bruch::Ganz potenz = zehnerpotenz(stellen);
        if (potenz % bruch.nenner() == 0) {
            Bruch::Ganz ziffern = 0;
            if (__builtin_mul_overflow(bruch.zaehler(), potenz / bruch.nenner(), &ziffern) ||
                ziffern < std::numeric_limits<std::int64_t>::min() ||
                ziffern > std::numeric_limits<std::int64_t>::max()) {
                return std::nullopt;
            }
            return aus(static_cast<std::int64_t>(ziffern), stellen);
        }
    }
    return std::nullopt;
}

bool operator==(const Dezimal& a, const Dezimal& b) noexcept {
    // At the larger number of places, in 128 bits: |m|·10^18 stays below 2^123.
    const int stellen = std::max(a.stellen(), b.stellen());
    return static_cast<__int128>(a.ziffern()) * Dezimal::zehnerpotenz(stellen - a.stellen()) ==
           static_cast<__int128>(b.ziffern()) * Dezimal::zehnerpotenz(stellen - b.stellen());
}

} // namespace quirlex
