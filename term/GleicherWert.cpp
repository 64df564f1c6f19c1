// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "term/GleicherWert.h"

#include "runtime/NumberText.h"

namespace quirlex {

bool gleicherWert(const Term& a, const Term& b) noexcept {
    const std::optional<Bruch> x = a.ExakterWert();
    const std::optional<Bruch> y = b.ExakterWert();
    if (x && y) {
        return *x == *y;
    }
    // A term with "^" has no exact value, so 2^2 against 4 compares both as doubles.
    return a.Wert() == b.Wert();
}

std::string wertText(const Term& term) {
    const std::optional<Bruch> exakt = term.ExakterWert();
    // 0,1+0,2 is exactly 3/10 here, so only the final division rounds.
    return numberText(exakt ? exakt->naeherung() : term.Wert());
}

} // namespace quirlex
