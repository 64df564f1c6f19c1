// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/WorkingList.h"

#include "runtime/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace quirlex {
namespace {

using List = std::vector<std::string>;

bool isOperator(const std::string& t) {
    return t == "^" || t == "*" || t == "/" || t == "+" || t == "-";
}

bool endsOperand(const std::string& t) {
    return t == ")" || isNumeric(t);
}

bool beginsOperand(const std::string& t) {
    return t == "(" || isNumeric(t);
}

// Runs the checks on vocabulary, bracket order, neighbours and both ends before anything is
// computed; berechnen relies on the list not being empty.
bool passesChecks(const List& tokens, bool minusKlammer) {
    if (tokens.empty()) {
        return false;
    }
    for (const std::string& t : tokens) {
        if (!isNumeric(t) && t != "(" && t != ")" && !isOperator(t)) {
            return false;
        }
    }
    int opened = 0;
    int closed = 0;
    for (const std::string& t : tokens) {
        opened += t == "(";
        closed += t == ")";
        // Tested after each token, not just at the end, so ")(" is refused although its totals
        // match.
        if (closed > opened) {
            return false;
        }
    }
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        // Exactly one of the two must hold between neighbours. "1" "2" gives true and true, a
        // missing operator; "(" ")" gives false and false, a missing operand; "(" "1" gives false
        // and true and passes.
        if (endsOperand(tokens[i]) == beginsOperand(tokens[i + 1])) {
            return false;
        }
    }
    // The leading "-" is allowed only for a text beginning with "-(", where berechnen puts a "0"
    // in front as its left operand.
    if (isOperator(tokens.front()) && !(minusKlammer && tokens.front() == "-")) {
        return false;
    }
    return !isOperator(tokens.back());
}

std::optional<double> finiteNumber(const std::string& entry) {
    if (!isNumeric(entry)) {
        return std::nullopt;
    }
    // Numeric text can still lie beyond the double range, and then it reads as an infinity, which
    // is refused here.
    const double value = readNumber(entry);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Entry j takes entry j + width for every j from `from` on; the freed tail becomes empty.
void closeGap(List& list, std::size_t from, std::size_t width) {
    for (std::size_t j = from; j + width < list.size(); ++j) {
        list[j] = list[j + width];
    }
    std::fill(list.end() - static_cast<std::ptrdiff_t>(width), list.end(), std::string());
}

std::optional<std::size_t> lastOf(const List& list, const std::string& op) {
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i] == op) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> firstOf(const List& list, const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == a || list[i] == b) {
            return i;
        }
    }
    return std::nullopt;
}

// One operation at p: its result replaces the left operand and the gap is closed.
bool apply(List& list, std::size_t p) {
    // An operator at either end has no operand on one side; the test also keeps both index
    // accesses below in range.
    if (p == 0 || p + 1 >= list.size()) {
        return false;
    }
    const auto left = finiteNumber(list[p - 1]);
    const auto right = finiteNumber(list[p + 1]);
    if (!left || !right) {
        return false;
    }
    double result = 0;
    // This refers into the list, so it must not be used once closeGap has overwritten entry p.
    const std::string& op = list[p];
    if (op == "^") {
        result = std::pow(*left, *right);
    } else if (op == "*") {
        result = *left * *right;
    } else if (op == "/") {
        if (*right == 0) {
            return false;
        }
        result = *left / *right;
    } else if (op == "+") {
        result = *left + *right;
    } else {
        result = *left - *right;
    }
    // Catches overflow as well as powers without a real result, such as a negative base with a
    // fractional exponent.
    if (!std::isfinite(result)) {
        return false;
    }
    // The next operation reads this text, not the double, so any rounding in the text carries on.
    // For 2 * 3 + 4 with p = 1, "6" replaces "2" and closing the gap leaves "6", "+", "4" and two
    // empty entries.
    list[p - 1] = numberText(result);
    closeGap(list, p, 2);
    return true;
}

std::optional<double> auswerten(List& list) {
    // Powers are taken from the right: 2^3^2 becomes 2^9 = 512.
    while (const auto p = lastOf(list, "^")) {
        if (!apply(list, *p)) {
            return std::nullopt;
        }
    }
    // Both operators share one rank and are taken from the left: 8/4*2 gives 2*2 = 4. The same
    // holds for the sums below, where 7-2+1 gives 6.
    while (const auto p = firstOf(list, "*", "/")) {
        if (!apply(list, *p)) {
            return std::nullopt;
        }
    }
    while (const auto p = firstOf(list, "+", "-")) {
        if (!apply(list, *p)) {
            return std::nullopt;
        }
    }
    // Each operation writes its result to the left, so the value ends up in the first entry, with
    // only empty ones behind it.
    return finiteNumber(list.front());
}

std::optional<double> berechnen(const List& tokens, bool minusKlammer) {
    List list;
    // "-(2+3)" is computed as 0 - (2+3), so the tokens start one entry later in the list.
    if (minusKlammer) {
        list.emplace_back("0"); // position -1
    }
    list.insert(list.end(), tokens.begin(), tokens.end());
    const std::size_t zero = minusKlammer ? 1 : 0; // the index of position 0

    for (;;) {
        // The first ")" together with the nearest "(" before it encloses no other bracket, so
        // auswerten sees only numbers and operators.
        const auto c = std::find(list.begin(), list.end(), ")");
        if (c == list.end()) {
            break;
        }
        const auto o = std::find(std::make_reverse_iterator(c), list.rend(), "(");
        if (o == list.rend()) {
            return std::nullopt;
        }
        // The base of a reverse iterator lies one past the element it denotes, hence the step back
        // to the "(" itself.
        const auto open = std::prev(o.base());
        List sub(std::next(open), c);
        const auto v = auswerten(sub);
        if (!v) {
            return std::nullopt;
        }
        *open = numberText(*v);
        // The value now stands where the "(" was; everything after it up to and including the ")"
        // goes. In "(2*(3+4))" the inner pair is at 3 and 7, so 4 entries are closed from 4 on,
        // leaving "(2*7)".
        closeGap(list, static_cast<std::size_t>(open - list.begin()) + 1,
                 static_cast<std::size_t>(c - open));
    }

    // The size is tested first so that the entry after position 0 is read only if it exists. If
    // that entry is empty, the brackets have already reduced the whole term to one number.
    const bool lastPositionIsZero = list.size() == zero + 1;
    if (!lastPositionIsZero && !list[zero + 1].empty()) {
        return auswerten(list);
    }
    return finiteNumber(list[zero]);
}

} // namespace

WorkingListResult evaluateByWorkingList(const std::vector<std::string>& tokens, bool minusKlammer) {
    if (!passesChecks(tokens, minusKlammer)) {
        return {};
    }
    const auto value = berechnen(tokens, minusKlammer);
    if (!value) {
        return {};
    }
    // The stored value always goes through number text, also for a single number token.
    const double stored = readNumber(numberText(*value));
    // Rounding to number text can lift a value next to the largest double beyond the range, so
    // finiteness is tested again.
    if (!std::isfinite(stored)) {
        return {};
    }
    return {true, stored};
}

} // namespace quirlex
