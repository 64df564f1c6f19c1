// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/Spielbericht.h"
#include "record/Statistik.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quirlex {

// What a run knows of the games played: the statistics of every ended game, and the day of
// the daily puzzle whose result can be shared. The games of this run count at once; the
// earlier ones, read from the journal meanwhile, join them later.
class Aufzeichnung {
public:
    // An ended game. A daily puzzle's result becomes the one to share.
    void hinzufuegen(const Spielbericht& bericht);
    // The statistics of the earlier runs, which the games of this run join; once. Today's
    // daily puzzle, ended in an earlier run, can then be shared. After a reset they come
    // from the journal that it moved aside, and are dropped.
    void laden(Statistik frueher, std::chrono::year_month_day heute);
    // No game counts any more and no result can be shared, as after a reset of the journal;
    // the earlier runs, if still being read, no longer join.
    void zuruecksetzen();

    const Statistik& statistik() const noexcept { return statistik_; }
    // Whether there is a daily puzzle's result to share: only once the earlier runs are in,
    // since the day's streak counts them.
    bool ergebnisTeilbar() const;
    // That result, as the player shares it; nothing when there is none.
    std::optional<std::string> ergebnis() const;
    // The same for a screen reader, with the day in words.
    std::optional<std::string> ergebnisVorgelesen() const;

private:
    using Satz = std::string (*)(std::chrono::year_month_day, const Tagesergebnis&, std::int64_t);
    std::optional<std::string> ergebnisSatz(Satz satz) const;

    Statistik statistik_;
    // The games of this run until the earlier ones are loaded, which they then join.
    std::vector<Spielbericht> sitzung_;
    bool geladen_ = false;
    // The date of the daily puzzle whose result is shared.
    std::optional<std::chrono::year_month_day> ergebnisTag_;
};

} // namespace quirlex
