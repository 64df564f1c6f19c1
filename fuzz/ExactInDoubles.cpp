// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/ExactInDoubles.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quirlex {
namespace {

// Why the bound makes the evaluation exact: a term over "+", "-" and "*" is a tree, and by
// induction every subterm's exact value v has |v| <= the product of max(2, |n|) over its own
// number tokens, because x + y <= x * y for x, y >= 2 (the "0 -" of a leading "-(" adds
// nothing). So every operand and every exact result is an integer below 10^15 < 2^53: the
// double operation yields it exactly, and its number text of at most 15 significant digits
// spells it in full, so reading that text back returns it unchanged.
constexpr std::uint64_t kLimit = 1'000'000'000'000'000;

// |n| of a number token whose fraction, if any, is all zeros, when it is below 10^15.
std::optional<std::uint64_t> integerMagnitude(std::string_view token) {
    if (token.starts_with('-')) {
        token.remove_prefix(1);
    }
    const std::size_t comma = token.find(',');
    if (comma != std::string_view::npos) {
        const std::string_view fraction = token.substr(comma + 1);
        if (fraction.empty() || fraction.find_first_not_of('0') != std::string_view::npos) {
            return std::nullopt;
        }
        token = token.substr(0, comma);
    }
    if (token.empty() || token.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    token.remove_prefix(std::min(token.find_first_not_of('0'), token.size()));
    if (token.size() > 15) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    std::from_chars(token.data(), token.data() + token.size(), magnitude);
    return magnitude;
}

} // namespace

bool valueIsExactInDoubles(const std::vector<std::string>& tokens) {
    std::uint64_t bound = 1;
    for (const std::string& t : tokens) {
        if (t == "(" || t == ")" || t == "+" || t == "-" || t == "*") {
            continue;
        }
        const auto magnitude = integerMagnitude(t);
        if (!magnitude) {
            return false;
        }
        const std::uint64_t factor = std::max<std::uint64_t>(*magnitude, 2);
        if (bound > (kLimit - 1) / factor) {
            return false; // bound * factor would reach 10^15
        }
        bound *= factor;
    }
    return true;
}

} // namespace quirlex
