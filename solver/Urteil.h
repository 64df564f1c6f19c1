// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver/Reihenwalk.h"
#include "term/Dezimal.h"
#include "term/GleicherWert.h"
#include "term/Term.h"

#include <optional>

namespace quirlex::loeser {

// The puzzle's value as the test compares it: exactly when it has an exact value. A row's
// Dezimal can equal it only where it is a Dezimal itself.
struct Ziel {
    bool exakt = false;
    std::optional<Dezimal> dezimal;
};

inline Ziel zielVon(const Term& raetsel) {
    const std::optional<Bruch> wert = raetsel.ExakterWert();
    return {wert.has_value(), wert ? Dezimal::aus(*wert) : std::nullopt};
}

// Whether the walk's row is valid: by its exact value, or else as Term judges its text.
inline bool gueltig(const Reihenwalk& walk, const std::optional<Dezimal>& exakt) {
    if (exakt) {
        return true;
    }
    Term versuch;
    versuch.STerm(walk.text());
    return versuch.IstGueltig();
}

// The test's verdict for a row whose exact value, if it has one, is `exakt`: the exact
// comparison of gleicherWert when both values exist, gleicherWert on the row's Term otherwise.
inline bool angenommen(const Reihenwalk& walk, const std::optional<Dezimal>& exakt,
                       const Ziel& ziel, const Term& raetsel) {
    if (exakt && ziel.exakt) {
        return ziel.dezimal && *exakt == *ziel.dezimal;
    }
    Term versuch;
    versuch.STerm(walk.text());
    return versuch.IstGueltig() && gleicherWert(versuch, raetsel);
}

} // namespace quirlex::loeser
