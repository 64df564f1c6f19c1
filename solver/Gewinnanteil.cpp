// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/Gewinnanteil.h"

#include "runtime/NumberText.h"
#include "solver/Loeser.h"
#include "solver/Reihenwalk.h"
#include "solver/Urteil.h"

#include <algorithm>
#include <vector>

namespace quirlex {
namespace {

// The fewest winning rows whose share of `gueltig` reaches `anteil` millionths.
std::int64_t zeilenFuer(std::int64_t anteil, std::int64_t gueltig) {
    return (anteil * gueltig + 999'999) / 1'000'000;
}

bool imAnteil(const Reihenzahl& zahl, std::int64_t unten, std::optional<std::int64_t> oben) {
    return zahl.richtig * 1'000'000 >= unten * zahl.gueltig &&
           (!oben || zahl.richtig * 1'000'000 < *oben * zahl.gueltig);
}

} // namespace

// Two sets of pieces with the same Gestalt have as many valid rows, since renaming their
// numbers kind for kind maps the one's rows onto the other's and keeps every split, check
// and join of Term's.
std::string gestaltVon(const std::array<std::string, 11>& teile) {
    std::vector<std::string> teil;
    for (const std::string& t : teile) {
        if (!isNumeric(t)) {
            teil.push_back(t);
            continue;
        }
        const char art = t.front() == '(' ? 'M' : t.find(',') != std::string::npos ? 'D' : 'N';
        const auto gleiche = std::count(teile.begin(), teile.end(), t);
        teil.push_back(std::string(1, art) + static_cast<char>('0' + gleiche));
    }
    std::sort(teil.begin(), teil.end());
    std::string schluessel;
    for (const std::string& t : teil) {
        schluessel += t;
        schluessel += ' ';
    }
    return schluessel;
}

std::optional<std::int64_t> Gewinnanteil::gueltigVon(const std::string& gestalt) const {
    if (const auto gelernt = gueltigNachGestalt_.find(gestalt);
        gelernt != gueltigNachGestalt_.end()) {
        return gelernt->second;
    }
    const auto vorher =
        std::lower_bound(bekannt_.begin(), bekannt_.end(), gestalt,
                         [](const Bekannt& b, const std::string& g) { return b.gestalt < g; });
    if (vorher != bekannt_.end() && vorher->gestalt == gestalt) {
        return vorher->gueltig;
    }
    return std::nullopt;
}

bool Gewinnanteil::imBereich(const std::array<std::string, 11>& teile, const Term& raetsel,
                             std::int64_t unten, std::optional<std::int64_t> oben) {
    const std::string schluessel = gestaltVon(teile);
    const std::optional<std::int64_t> bekannt = gueltigVon(schluessel);
    if (!bekannt) {
        const Reihenzahl zahl = ReihenZaehlen(teile, raetsel);
        gueltigNachGestalt_.emplace(schluessel, zahl.gueltig);
        return imAnteil(zahl, unten, oben);
    }
    const std::int64_t gueltig = *bekannt;
    const std::int64_t ab = zeilenFuer(unten, gueltig);                       // in range from here
    const std::int64_t bis = oben ? zeilenFuer(*oben, gueltig) : gueltig + 1; // and below this
    std::int64_t gesehen = 0;
    std::int64_t richtig = 0;
    std::optional<bool> antwort;
    loeser::Reihenwalk walk(teile);
    const loeser::Ziel ziel = loeser::zielVon(raetsel);
    walk.laufen([&](const std::optional<Dezimal>& exakt) {
        if (!loeser::gueltig(walk, exakt)) {
            return true;
        }
        ++gesehen;
        richtig += loeser::angenommen(walk, exakt, ziel, raetsel) ? 1 : 0;
        const std::int64_t hoechstens = richtig + (gueltig - gesehen);
        if (richtig >= bis || hoechstens < ab) {
            antwort = false;
        } else if (richtig >= ab && hoechstens < bis) {
            antwort = true;
        }
        return !antwort.has_value();
    });
    // The last valid row settles it; a walk that ended open would have found fewer valid
    // rows than the Gestalt promised, and then nothing is sure.
    return antwort.value_or(false);
}

} // namespace quirlex
