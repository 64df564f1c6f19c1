// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quirlex {

// value rounded to `places` decimal places (0 or 1), halves to even on the exact float value.
float roundToPlaces(float value, int places) noexcept;

// The integer nearest to value, halves to even. Precondition: the result fits in an int.
int nearestInteger(double value) noexcept;

} // namespace quirlex
