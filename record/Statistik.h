// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/Spielbericht.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace quirlex {

// The figures of the statistics; times in seconds from the deal to the end.
struct Kennzahlen {
    std::int64_t spiele = 0;
    std::int64_t geloest = 0;
    // Entry n: games solved on test n + 1.
    std::array<std::int64_t, 3> imTest{};
    std::int64_t gezeigt = 0;
    std::int64_t mitTipp = 0; // games solved with at least one hint
    // Solved games in a row, up to the last game, and the most ever.
    std::int64_t serie = 0;
    std::int64_t laengsteSerie = 0;
    // Of the solved games without a hint and of those with one; nothing without such games.
    // The median of an even count is the mean of the middle two, rounded down.
    std::optional<std::int64_t> schnellsteOhneTipp;
    std::optional<std::int64_t> medianOhneTipp;
    std::optional<std::int64_t> schnellsteMitTipp;
    std::optional<std::int64_t> medianMitTipp;
    // The daily puzzle: a day counts by the first ended game of its puzzle.
    std::int64_t tageGespielt = 0;
    std::int64_t tageGeloest = 0;
    // Solved days in a row up to today, or up to yesterday while today's puzzle is still
    // open; a day missed or not solved ends a streak.
    std::int64_t tagesSerie = 0;
    std::int64_t laengsteTagesSerie = 0;
    friend bool operator==(const Kennzahlen&, const Kennzahlen&) = default;
};

// Percent of the games solved, rounded to the nearest; 0 without games.
std::int64_t anteilGeloest(const Kennzahlen& zahlen) noexcept;

// How a daily puzzle's day went: its first ended game.
struct Tagesergebnis {
    Ausgang ausgang = Ausgang::Geloest;
    int tests = 0;
    int tipps = 0;
    friend bool operator==(const Tagesergebnis&, const Tagesergebnis&) = default;
};

// The statistics of every ended game, added one by one in the order they ended.
class Statistik {
public:
    void hinzufuegen(const Spielbericht& bericht);

    Kennzahlen kennzahlen(std::chrono::year_month_day heute) const;
    // The first ended game of the daily puzzle of `tag`, if there was one.
    std::optional<Tagesergebnis> tagesergebnis(std::chrono::year_month_day tag) const;
    // Solved days in a row ending at `tag`, `tag` included; 0 when it was not solved.
    std::int64_t tagesSerieBis(std::chrono::year_month_day tag) const;

private:
    Kennzahlen zahlen_;
    std::vector<std::int64_t> zeitenOhneTipp_;
    std::vector<std::int64_t> zeitenMitTipp_;
    struct Tag {
        std::chrono::sys_days tag;
        Tagesergebnis ergebnis;
    };
    // The days of the daily puzzle, sorted, each once; kept as a vector because the games
    // come in the order of their days nearly always, so each day is added at the end.
    std::vector<Tag> tage_;
    std::vector<Tag>::const_iterator tagSuchen(std::chrono::sys_days tag) const;
};

} // namespace quirlex
