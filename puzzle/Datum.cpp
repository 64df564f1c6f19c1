// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Datum.h"

#include "runtime/NumberText.h"

#include <array>
#include <chrono>
#include <string_view>

namespace quirlex {
namespace {

// Checks, counts and spells out calendar days, with <chrono> doing the Gregorian arithmetic;
// kalendertag converts without validating, so gueltig must hold before tagesnummer, wochenende or
// gesprochen is called.
std::chrono::year_month_day kalendertag(const Datum& d) noexcept {
    return std::chrono::year{d.jahr} / std::chrono::month{static_cast<unsigned>(d.monat)} /
           std::chrono::day{static_cast<unsigned>(d.tag)};
}

std::string zweistellig(int n) {
    std::string text = integerText(n);
    // Pads a single digit only: 7 becomes "07", 12 stays.
    if (text.size() < 2) {
        text.insert(text.begin(), '0');
    }
    return text;
}

constexpr std::array<std::string_view, 12> Monate = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

} // namespace

bool Datum::gueltig() const noexcept {
    // The ranges are tested before the conversion, since chrono's month and day store small values
    // and a month of 257 could wrap to 1; ok() then rejects days like 31 April.
    return monat >= 1 && monat <= 12 && tag >= 1 && tag <= 31 && kalendertag(*this).ok();
}

std::int64_t Datum::tagesnummer() const noexcept {
    // An unchecked 31 April would silently count as 1 May.
    return std::chrono::sys_days(kalendertag(*this)).time_since_epoch().count();
}

bool Datum::wochenende() const noexcept {
    const std::chrono::weekday w{std::chrono::sys_days(kalendertag(*this))};
    return w == std::chrono::Saturday || w == std::chrono::Sunday;
}

std::string Datum::text() const {
    std::string text = zweistellig(tag);
    text += '.';
    text += zweistellig(monat);
    text += '.';
    text += integerText(jahr);
    return text;
}

std::string Datum::gesprochen() const {
    std::string text = integerText(tag);
    text += ". ";
    // Month 12 reads index 11; at() throws for month 0 or 13.
    text += Monate.at(static_cast<std::size_t>(monat - 1));
    text += ' ';
    text += integerText(jahr);
    return text;
}

} // namespace quirlex
