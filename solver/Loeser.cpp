// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/Loeser.h"

#include "solver/Reihenwalk.h"
#include "solver/Urteil.h"
#include "term/Dezimal.h"
#include "term/GleicherWert.h"

#include <optional>

namespace quirlex {

using loeser::angenommen;
using loeser::Reihenwalk;
using loeser::Ziel;
using loeser::zielVon;

std::vector<Reihe> Loesungen(const std::array<std::string, 11>& teile, const Term& raetsel) {
    std::vector<Reihe> loesungen;
    Reihenwalk walk(teile);
    // Taken once before the walk, since the puzzle's value is the same for every row.
    const Ziel ziel = zielVon(raetsel);
    walk.laufen([&](const std::optional<Dezimal>& exakt) {
        // No separate validity check is needed: an exact value implies a valid row, and without
        // one angenommen asks Term itself. The walk delivers rows in ascending order, so the list
        // needs no sort.
        if (angenommen(walk, exakt, ziel, raetsel)) {
            loesungen.push_back(walk.reihe());
        }
        return true;
    });
    return loesungen;
}

Reihenzahl ReihenZaehlen(const std::array<std::string, 11>& teile, const Term& raetsel) {
    Reihenzahl zahl;
    Reihenwalk walk(teile);
    const Ziel ziel = zielVon(raetsel);
    walk.laufen([&](const std::optional<Dezimal>& exakt) {
        if (!loeser::gueltig(walk, exakt)) {
            // An invalid row enters neither count, which keeps richtig <= gueltig; returning true
            // just moves the walk on to the next row.
            return true;
        }
        ++zahl.gueltig;
        zahl.richtig += angenommen(walk, exakt, ziel, raetsel) ? 1 : 0;
        return true;
    });
    return zahl;
}

void GueltigeReihen(const std::array<std::string, 11>& teile,
                    const std::function<void(const Reihe&)>& besuch) {
    Reihenwalk walk(teile);
    walk.laufen([&](const std::optional<Dezimal>& exakt) {
        // Without an exact value, only Term knows whether the row evaluates at all.
        if (loeser::gueltig(walk, exakt)) {
            // The row is a temporary built for this call, so besuch must copy whatever it wants to
            // keep.
            besuch(walk.reihe());
        }
        return true;
    });
}

} // namespace quirlex
