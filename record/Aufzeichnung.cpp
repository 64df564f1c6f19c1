// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/Aufzeichnung.h"

#include "record/Ergebnistext.h"

#include <utility>

namespace quirlex {

// Counts each game in statistik_ at once and, until the earlier statistics arrive, also keeps it
// in sitzung_ for laden to replay. geladen_ turns true through laden or zuruecksetzen, whichever
// comes first, and laden does nothing from then on. Both result texts go through ergebnisSatz,
// which looks the day up in the current statistics.
void Aufzeichnung::hinzufuegen(const Spielbericht& bericht) {
    statistik_.hinzufuegen(bericht);
    if (!geladen_) {
        sitzung_.push_back(bericht);
    }
    if (bericht.tag) {
        ergebnisTag_ = bericht.tag;
    }
}

void Aufzeichnung::laden(Statistik frueher, std::chrono::year_month_day heute) {
    if (geladen_) {
        return;
    }
    // This run's games are added to the earlier statistics, which then replace statistik_, where
    // the same games already stood; so none is added twice.
    for (const Spielbericht& bericht : sitzung_) {
        frueher.hinzufuegen(bericht);
    }
    statistik_ = std::move(frueher);
    sitzung_.clear();
    geladen_ = true;
    // A daily puzzle ended in this run keeps its place as the one to share.
    if (!ergebnisTag_ && statistik_.tagesergebnis(heute)) {
        ergebnisTag_ = heute;
    }
}

void Aufzeichnung::zuruecksetzen() {
    statistik_ = Statistik{};
    sitzung_.clear();
    // Set although nothing was loaded, so that a later laden returns at once.
    geladen_ = true;
    ergebnisTag_.reset();
}

bool Aufzeichnung::ergebnisTeilbar() const {
    return geladen_ && ergebnisTag_.has_value();
}

std::optional<std::string> Aufzeichnung::ergebnis() const {
    return ergebnisSatz(ergebnisText);
}

std::optional<std::string> Aufzeichnung::ergebnisVorgelesen() const {
    return ergebnisSatz(quirlex::ergebnisVorgelesen);
}

std::optional<std::string> Aufzeichnung::ergebnisSatz(Satz satz) const {
    if (!ergebnisTeilbar()) {
        return std::nullopt;
    }
    const std::optional<Tagesergebnis> tagesergebnis = statistik_.tagesergebnis(*ergebnisTag_);
    if (!tagesergebnis) {
        return std::nullopt;
    }
    return satz(*ergebnisTag_, *tagesergebnis, statistik_.tagesSerieBis(*ergebnisTag_));
}

} // namespace quirlex
