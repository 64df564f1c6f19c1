// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Schwierigkeit.h"

namespace quirlex {
namespace {

constexpr std::array<std::string_view, 4> Namen{"Beliebig", "Leicht", "Mittel", "Schwer"};

// The shares of winning rows, in millionths, that divide the classes for 0 and 1 decimal
// places: below the first is Schwer, from the second on Leicht. Chosen on 12,000 puzzles of
// "Beliebig" with MaxBetrag 10 for each: the shares bunch at a few simple fractions (one
// puzzle in eight with one place has exactly 7/60), so the thirds are only about even:
// 33 / 33 / 34 % (Leicht / Mittel / Schwer) with no places, 39 / 30 / 31 % with one. The
// daily puzzles depend on them, so they never change.
struct Grenzen {
    std::int64_t schwer;
    std::int64_t leicht;
};
constexpr std::array<Grenzen, 2> GrenzenNachStellen{{{41'000, 126'000}, {31'000, 116'000}}};

} // namespace

std::string_view schwierigkeitName(Schwierigkeit schwierigkeit) noexcept {
    return Namen[static_cast<std::size_t>(schwierigkeit)];
}

std::optional<Schwierigkeit> schwierigkeitAus(std::string_view name) noexcept {
    for (std::size_t i = 0; i < Namen.size(); ++i) {
        if (Namen[i] == name) {
            return static_cast<Schwierigkeit>(i);
        }
    }
    return std::nullopt;
}

std::array<Schwierigkeit, 2> naechsteKlassen(Schwierigkeit schwierigkeit) noexcept {
    switch (schwierigkeit) {
    case Schwierigkeit::Schwer:
        return {Schwierigkeit::Mittel, Schwierigkeit::Leicht};
    case Schwierigkeit::Mittel:
        return {Schwierigkeit::Leicht, Schwierigkeit::Schwer};
    default:
        return {Schwierigkeit::Mittel, Schwierigkeit::Schwer};
    }
}

Anteilsbereich bereichVon(Schwierigkeit schwierigkeit, int stellen) noexcept {
    const Grenzen& g = GrenzenNachStellen[stellen == 0 ? 0 : 1];
    switch (schwierigkeit) {
    case Schwierigkeit::Schwer:
        return {0, g.schwer};
    case Schwierigkeit::Mittel:
        return {g.schwer, g.leicht};
    default:
        return {g.leicht, std::nullopt};
    }
}

Schwierigkeit klasseVon(const Reihenzahl& zahl, int stellen) noexcept {
    const Grenzen& g = GrenzenNachStellen[stellen == 0 ? 0 : 1];
    // richtig / gueltig against millionths, in integers: the same on every machine.
    const std::int64_t anteil = zahl.richtig * 1'000'000;
    if (anteil < g.schwer * zahl.gueltig) {
        return Schwierigkeit::Schwer;
    }
    if (anteil < g.leicht * zahl.gueltig) {
        return Schwierigkeit::Mittel;
    }
    return Schwierigkeit::Leicht;
}

} // namespace quirlex
