// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/NumberText.h"

#include "runtime/Rounding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

namespace quirlex {
namespace {

// A scientific rendering of a finite value with `digits` significant digits, as
// "-d.ddde+x"; enough room for the sign, the digits, the point and a three-digit exponent.
struct Scientific {
    char text[48];
    char* end;
};

template <typename Float> Scientific scientific(Float value, int digits) noexcept {
    Scientific s;
    s.end = std::to_chars(s.text, s.text + sizeof s.text, value, std::chars_format::scientific,
                          digits - 1)
                .ptr;
    return s;
}

// Lays the digits of a scientific rendering out positionally, with a decimal comma and
// without trailing zeros.
std::string positional(const Scientific& s) {
    const char* p = s.text;
    const bool negative = *p == '-';
    if (negative) {
        ++p;
    }
    std::string digits;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            digits += *p;
        }
    }
    int exponent = 0;
    std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, s.end, exponent);

    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    if (digits == "0") {
        return "0";
    }

    std::string out = negative ? "-" : "";
    const int before = exponent + 1; // digits in front of the comma
    const int count = static_cast<int>(digits.size());
    if (before <= 0) {
        out += "0,";
        out.append(static_cast<std::size_t>(-before), '0');
        out += digits;
    } else if (before >= count) {
        out += digits;
        out.append(static_cast<std::size_t>(before - count), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(before));
        out += ',';
        out.append(digits, static_cast<std::size_t>(before));
    }
    return out;
}

template <typename Float> std::string text(Float value, int digits) {
    if (value == 0 || !std::isfinite(value)) {
        // Non-finite values have no number text; no caller writes one.
        return "0";
    }
    return positional(scientific(value, digits));
}

// The powers of ten that a double holds exactly, far enough for 15 places.
constexpr std::array<double, 16> Zehner{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A value as ganz / 10^stellen: the digits and the places of its number text.
struct Kurz {
    std::int64_t ganz;
    int stellen;
};

// The digits laid out with a decimal comma `stellen` places from the right, without trailing
// zeros; the common case of number text, written without the floating-point conversions.
std::string kurzText(Kurz k) {
    char ziffern[24];
    const bool negativ = k.ganz < 0;
    const std::uint64_t betrag =
        negativ ? 0 - static_cast<std::uint64_t>(k.ganz) : static_cast<std::uint64_t>(k.ganz);
    std::string stellen(ziffern, std::to_chars(ziffern, ziffern + sizeof ziffern, betrag).ptr);
    if (stellen.size() <= static_cast<std::size_t>(k.stellen)) {
        stellen.insert(0, static_cast<std::size_t>(k.stellen) + 1 - stellen.size(), '0');
    }
    std::string out = negativ ? "-" : "";
    out.append(stellen, 0, stellen.size() - static_cast<std::size_t>(k.stellen));
    std::string_view nachkomma(stellen);
    nachkomma.remove_prefix(stellen.size() - static_cast<std::size_t>(k.stellen));
    while (!nachkomma.empty() && nachkomma.back() == '0') {
        nachkomma.remove_suffix(1);
    }
    if (!nachkomma.empty()) {
        out += ',';
        out += nachkomma;
    }
    return out;
}

// The decimal of at most 15 significant digits and 15 places, the fewest places first, of
// which `value` is the nearest double, if there is one. Its 15 digits are then exactly
// the number text: a double is within 2^-53 of it, well inside half a unit of the 15th digit.
std::optional<Kurz> kurzVon(double value) noexcept {
    for (int k = 0; k < static_cast<int>(Zehner.size()); ++k) {
        const double ganz = roundHalfEven(value * Zehner[k]);
        if (!(std::fabs(ganz) < 1e15)) {
            return std::nullopt;
        }
        // The quotient is rounded once, so equality says that value is the nearest double.
        if (ganz / Zehner[k] == value) {
            return Kurz{static_cast<std::int64_t>(ganz), k};
        }
    }
    return std::nullopt;
}

// The seven significant digits of a float from 0.1 up to below 10^7, rounded half to even
// like the conversions: the float times 10^k is exact in a double, since its 24 bits and
// the 17 of 5^7 fit in 53.
std::optional<Kurz> kurzVon(float value) noexcept {
    const double betrag = std::fabs(static_cast<double>(value));
    if (!(betrag >= 0.1 && betrag < 1e7)) {
        return std::nullopt;
    }
    int vorne = 0; // digits before the comma, 0 below 1
    while (vorne < 7 && betrag >= Zehner[static_cast<std::size_t>(vorne)]) {
        ++vorne;
    }
    const int k = vorne == 0 ? 7 : 7 - vorne;
    const double ganz =
        roundHalfEven(static_cast<double>(value) * Zehner[static_cast<std::size_t>(k)]);
    return Kurz{static_cast<std::int64_t>(ganz), k};
}

bool isDigits(std::string_view text, std::size_t& p) noexcept {
    const std::size_t start = p;
    while (p < text.size() && isDigit(text[p])) {
        ++p;
    }
    return p > start;
}

} // namespace

std::string numberText(double value) {
    if (const std::optional<Kurz> k = kurzVon(value)) {
        return kurzText(*k);
    }
    return text(value, 15);
}

std::string singleText(float value) {
    if (const std::optional<Kurz> k = kurzVon(value)) {
        return kurzText(*k);
    }
    return text(value, 7);
}

std::string integerText(std::int64_t value) {
    char buffer[24];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

bool isNumeric(std::string_view text) noexcept {
    const bool bracketed = text.size() >= 2 && text.front() == '(' && text.back() == ')';
    if (bracketed) {
        text = text.substr(1, text.size() - 2);
        if (text.empty() || text.front() != '-') {
            return false;
        }
    }
    std::size_t p = 0;
    if (p < text.size() && text[p] == '-') {
        ++p;
    }
    if (!isDigits(text, p)) {
        return false;
    }
    if (p < text.size() && text[p] == ',') {
        ++p;
        if (!isDigits(text, p)) {
            return false;
        }
    }
    return p == text.size();
}

double readNumber(std::string_view text) noexcept {
    if (!text.empty() && text.front() == '(') {
        text = text.substr(1, text.size() - 2);
    }
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view magnitude = negative ? text.substr(1) : text;

    // Up to 15 digits are an exact integer, and with a comma k places from the right that
    // integer over the exact 10^k, rounded once, is the nearest double: the common case, read
    // directly.
    const auto comma = magnitude.find(',');
    const std::size_t places = comma == std::string_view::npos ? 0 : magnitude.size() - comma - 1;
    if (magnitude.size() - (comma == std::string_view::npos ? 0 : 1) <= 15) {
        double value = 0;
        for (const char c : magnitude) {
            if (c != ',') {
                value = value * 10 + (c - '0');
            }
        }
        value /= Zehner[places];
        return negative ? -value : value;
    }

    std::string buffer(text);
    if (const auto comma = buffer.find(','); comma != std::string::npos) {
        buffer[comma] = '.';
    }
    double value = 0;
    const auto [end, error] = std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Without an exponent, only a nonzero integer part can overflow; the rest underflows.
        const auto integerEnd = magnitude.find(',');
        const auto firstNonZero = magnitude.find_first_not_of('0');
        const bool overflow = firstNonZero != std::string_view::npos &&
                              (integerEnd == std::string_view::npos || firstNonZero < integerEnd);
        value = overflow ? HUGE_VAL : 0.0;
        return negative ? -value : value;
    }
    return value;
}

double throughNumberText(double value) noexcept {
    if (value == 0) {
        return 0.0; // also for -0, whose text is "0"
    }
    // The nearest double of a decimal of at most 15 digits has that decimal as its text,
    // which reads back as the value itself; an integer below 10^15 is one.
    if (kurzVon(value)) {
        return value;
    }
    const Scientific s = scientific(value, 15);
    double result = 0;
    if (std::from_chars(s.text, s.end, result).ec == std::errc::result_out_of_range) {
        // Just below the largest double, 15 digits round up past it: readNumber's infinity.
        return std::copysign(HUGE_VAL, value);
    }
    return result;
}

} // namespace quirlex
