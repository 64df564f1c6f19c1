// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace quirlex::ui {
namespace {

// Undoes the sRGB curve for one channel of 0 to 255; the darkest values lie on its straight part,
// so 10 (0.039) gives about 0.003.
double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor inkOn(const QColor& system, const QColor& ground, double minimum) {
    // A ratio of exactly `minimum` keeps the system's colour.
    return contrastRatio(system, ground) >= minimum ? system : DunkleTinte;
}

} // namespace quirlex::ui
