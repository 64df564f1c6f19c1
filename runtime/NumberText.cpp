// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/NumberText.h"

#include <charconv>
#include <cmath>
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

bool isDigits(std::string_view text, std::size_t& p) noexcept {
    const std::size_t start = p;
    while (p < text.size() && isDigit(text[p])) {
        ++p;
    }
    return p > start;
}

} // namespace

std::string numberText(double value) {
    return text(value, 15);
}

std::string singleText(float value) {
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

    // Up to 15 digits without a comma are an exact integer: the common case, read directly.
    if (magnitude.size() <= 15 && magnitude.find(',') == std::string_view::npos) {
        double value = 0;
        for (const char c : magnitude) {
            value = value * 10 + (c - '0');
        }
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
    // An integer below 10^15 has at most 15 digits: its text is exact.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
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
