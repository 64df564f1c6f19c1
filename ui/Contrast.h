// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// How well one colour stands out on another, as WCAG 2 measures it: from 1 (alike) to 21
// (black on white).
namespace quirlex::ui {

// What text needs against its ground, and what a border or a mark needs.
inline constexpr double TextKontrast = 4.5;
inline constexpr double RandKontrast = 3.0;
// The ink for a fill the board fixes where the system's own would not stand out on it.
inline const QColor DunkleTinte(0, 0, 0);

// 0 for black to 1 for white, from sRGB.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// The system's colour where it reaches `minimum` on `ground`, the dark ink elsewhere.
QColor inkOn(const QColor& system, const QColor& ground, double minimum);

} // namespace quirlex::ui
