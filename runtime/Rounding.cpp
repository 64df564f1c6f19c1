// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Rounding.h"

#include <cmath>

namespace quirlex {

// nearbyint rounds in the default mode, to nearest with halves to even.

float roundToPlaces(float value, int places) noexcept {
    if (places <= 0) {
        return std::nearbyint(value);
    }
    // A float times 10 is exact in double, so the half is judged on the exact value; one
    // rounding of the quotient to float is then correctly rounded.
    const double scaled = static_cast<double>(value) * 10.0;
    return static_cast<float>(std::nearbyint(scaled) / 10.0);
}

int nearestInteger(double value) noexcept {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace quirlex
