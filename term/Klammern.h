// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quirlex {

// The three kinds of bracket of a term text, which count as one.
constexpr bool istAuf(char c) noexcept {
    return c == '(' || c == '[' || c == '{';
}
constexpr bool istZu(char c) noexcept {
    return c == ')' || c == ']' || c == '}';
}

} // namespace quirlex
