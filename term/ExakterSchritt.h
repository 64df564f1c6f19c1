// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace quirlex {

// One step of Stapelrechnung for an exact number type whose operators report a result out
// of range as std::nullopt: the result replaces `links`. False where there is no result, and
// for an operator that the type lacks ("^" always, "/" where it has no quotient).
template <typename Zahl>
constexpr bool exakterSchritt(char op, Zahl& links, const Zahl& rechts) noexcept {
    std::optional<Zahl> ergebnis;
    switch (op) {
    case '*':
        ergebnis = links * rechts;
        break;
    case '/':
        if constexpr (requires { links / rechts; }) {
            ergebnis = links / rechts;
            break;
        } else {
            return false;
        }
    case '+':
        ergebnis = links + rechts;
        break;
    case '-':
        ergebnis = links - rechts;
        break;
    default:
        return false;
    }
    if (!ergebnis) {
        return false;
    }
    links = *ergebnis;
    return true;
}

} // namespace quirlex
