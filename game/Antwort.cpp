// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Antwort.h"

#include "runtime/NumberText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quirlex {

// Turns a typed answer into a number by trimming blanks, changing points to commas and leaving the
// rest to isNumeric; betragAusAntwort builds on it. For " 3.5 " the trimmed part is "3.5", which
// is read as "3,5".
std::optional<double> zahlAusAntwort(std::string_view antwort) {
    const auto anfang = antwort.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) {
        return std::nullopt;
    }
    std::string zahl(antwort.substr(anfang, antwort.find_last_not_of(" \t") + 1 - anfang));
    std::replace(zahl.begin(), zahl.end(), '.', ',');
    if (!isNumeric(zahl)) {
        return std::nullopt;
    }
    return readNumber(zahl);
}

std::optional<float> betragAusAntwort(std::string_view antwort) {
    const std::optional<double> zahl = zahlAusAntwort(antwort);
    if (!zahl) {
        return std::nullopt;
    }
    const double betrag = std::fabs(*zahl);
    // The cap is applied before narrowing, so an infinity also becomes 10.
    return betrag > 10 ? 10.0f : static_cast<float>(betrag);
}

} // namespace quirlex
