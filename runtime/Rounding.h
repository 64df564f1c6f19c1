// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cfloat>
#include <cmath>

namespace quirlex {

// `value` rounded to the nearest integer, halves to even, to the bit as std::nearbyint in the
// default rounding mode, but without a call into the maths library, whose pages the start-up
// would otherwise read in for this alone. Adding 2^52 leaves no bit below the units, and the
// addition rounds to nearest, halves to even; taking it away again is exact. From 2^52 on a
// double is an integer already; NaN and the infinities stay, and a zero keeps its sign. Where
// intermediate results have more precision than a double (the x87 unit), the library rounds.
inline double roundHalfEven(double value) noexcept {
#if FLT_EVAL_METHOD == 0
    constexpr double Ganz = 0x1p52;
    if (!(std::fabs(value) < Ganz)) {
        return value;
    }
    const double gerundet = value < 0 ? (value - Ganz) + Ganz : (value + Ganz) - Ganz;
    return std::copysign(gerundet, value);
#else
    return std::nearbyint(value);
#endif
}

// value rounded to `places` decimal places (0 or 1), halves to even on the exact float value.
float roundToPlaces(float value, int places) noexcept;

// The integer nearest to value, halves to even. Precondition: the result fits in an int.
int nearestInteger(double value) noexcept;

} // namespace quirlex
