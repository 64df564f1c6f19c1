// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Rounding.h"

namespace quirlex {

float roundToPlaces(float value, int places) noexcept {
    if (places <= 0) {
        // A float is exact in double, and so is its nearest integer back in float.
        return static_cast<float>(roundHalfEven(value));
    }
    // A float times 10 is exact in double, so the half is judged on the exact value; one
    // rounding of the quotient to float is then correctly rounded.
    const double scaled = static_cast<double>(value) * 10.0;
    return static_cast<float>(roundHalfEven(scaled) / 10.0);
}

int nearestInteger(double value) noexcept {
    return static_cast<int>(roundHalfEven(value));
}

} // namespace quirlex
