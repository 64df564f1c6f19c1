// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/Tipp.h"

#include <algorithm>
#include <ranges>

namespace quirlex {
namespace {

// How many placed tiles lie where `reihe` has their caption.
int uebereinstimmungen(const std::array<std::int16_t, 11>& belegung,
                       const std::array<std::string, 11>& beschriftung, const Reihe& reihe) {
    int anzahl = 0;
    for (std::size_t s = 0; s < belegung.size(); ++s) {
        anzahl += belegung[s] >= 0 && beschriftung[belegung[s]] == reihe[s] ? 1 : 0;
    }
    return anzahl;
}

} // namespace

std::optional<TippZug> TippWaehlen(const std::array<std::int16_t, 11>& belegung,
                                   const std::array<std::string, 11>& beschriftung,
                                   const std::vector<Reihe>& loesungen) {
    const int belegt =
        static_cast<int>(std::ranges::count_if(belegung, [](std::int16_t t) { return t >= 0; }));
    const Reihe* naechste = nullptr;
    int beste = -1;
    for (const Reihe& reihe : loesungen) {
        const int passend = uebereinstimmungen(belegung, beschriftung, reihe);
        if (passend > beste) {
            beste = passend;
            naechste = &reihe;
        }
        if (passend == belegt) {
            break; // the first row that every placed tile agrees with
        }
    }
    if (naechste == nullptr) {
        return std::nullopt;
    }
    const Reihe& reihe = *naechste;

    if (beste == belegt) {
        const auto leer = std::ranges::find(belegung, std::int16_t{-1});
        if (leer == belegung.end()) {
            return std::nullopt; // a full winning row: the test is the player's
        }
        const int slot = static_cast<int>(leer - belegung.begin());
        std::array<bool, 11> platziert{};
        for (const std::int16_t t : belegung) {
            if (t >= 0) {
                platziert[t] = true;
            }
        }
        for (int t = 0; t < 11; ++t) {
            if (!platziert[t] && beschriftung[t] == reihe[slot]) {
                return TippZug{t, slot};
            }
        }
        return std::nullopt; // only when the rows are not rows of these tiles
    }
    // Fewer matches than placed tiles: some placed tile disagrees.
    const auto falsch = std::ranges::find_if(std::views::iota(0, 11), [&](int s) {
        return belegung[s] >= 0 && beschriftung[belegung[s]] != reihe[s];
    });
    return TippZug{belegung[*falsch], -1};
}

} // namespace quirlex
