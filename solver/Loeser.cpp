// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/Loeser.h"

#include "solver/Reihenwalk.h"
#include "term/Dezimal.h"
#include "term/GleicherWert.h"

#include <optional>

namespace quirlex {
namespace {

using loeser::Reihenwalk;

// The puzzle's value as the test compares it: exactly when it has an exact value. A row's
// Dezimal can equal it only where it is a Dezimal itself.
struct Ziel {
    bool exakt = false;
    std::optional<Dezimal> dezimal;
};

Ziel zielVon(const Term& raetsel) {
    const std::optional<Bruch> wert = raetsel.ExakterWert();
    return {wert.has_value(), wert ? Dezimal::aus(*wert) : std::nullopt};
}

// The test's verdict for a row whose exact value, if it has one, is `exakt`: the exact
// comparison of gleicherWert when both values exist, gleicherWert on the row's Term otherwise.
bool angenommen(const Reihenwalk& walk, const std::optional<Dezimal>& exakt, const Ziel& ziel,
                const Term& raetsel) {
    if (exakt && ziel.exakt) {
        return ziel.dezimal && *exakt == *ziel.dezimal;
    }
    Term versuch;
    versuch.STerm(walk.text());
    return versuch.IstGueltig() && gleicherWert(versuch, raetsel);
}

} // namespace

std::vector<Reihe> Loesungen(const std::array<std::string, 11>& teile, const Term& raetsel) {
    std::vector<Reihe> loesungen;
    Reihenwalk walk(teile);
    const Ziel ziel = zielVon(raetsel);
    walk.laufen([&](const std::optional<Dezimal>& exakt) {
        if (angenommen(walk, exakt, ziel, raetsel)) {
            loesungen.push_back(walk.reihe());
        }
    });
    return loesungen;
}

Reihenzahl ReihenZaehlen(const std::array<std::string, 11>& teile, const Term& raetsel) {
    Reihenzahl zahl;
    Reihenwalk walk(teile);
    const Ziel ziel = zielVon(raetsel);
    walk.laufen([&](const std::optional<Dezimal>& exakt) {
        if (!exakt) {
            Term versuch;
            versuch.STerm(walk.text());
            if (!versuch.IstGueltig()) {
                return;
            }
        }
        ++zahl.gueltig;
        zahl.richtig += angenommen(walk, exakt, ziel, raetsel) ? 1 : 0;
    });
    return zahl;
}

void GueltigeReihen(const std::array<std::string, 11>& teile,
                    const std::function<void(const Reihe&)>& besuch) {
    Reihenwalk walk(teile);
    walk.laufen([&](const std::optional<Dezimal>& exakt) {
        Term versuch;
        if (!exakt) {
            // Without an exact value, only Term knows whether the row evaluates at all.
            versuch.STerm(walk.text());
        }
        if (exakt || versuch.IstGueltig()) {
            besuch(walk.reihe());
        }
    });
}

} // namespace quirlex
