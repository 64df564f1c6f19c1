// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Tagesraetsel.h"

#include "puzzle/Raetselmacher.h"

namespace quirlex {
namespace {

// The splitmix64 finaliser: spreads every bit of the input over the whole word.
std::uint64_t mischen(std::uint64_t x) noexcept {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Sets the daily puzzles apart from any other use of the same mixing.
constexpr std::uint64_t TagesSalz = 0x5175'6972'6c65'7801ULL;

} // namespace

float TagesZufall::next() {
    zustand_ += 0x9e3779b97f4a7c15ULL;
    return static_cast<float>(mischen(zustand_) >> 40) * 0x1p-24f;
}

Raetselinhalt Tagesraetsel(const Datum& datum) {
    TagesZufall zufall(mischen(static_cast<std::uint64_t>(datum.tagesnummer()) ^ TagesSalz));
    return RaetselMachen(
        zufall,
        Vorgaben{10, 0, datum.wochenende() ? Schwierigkeit::Schwer : Schwierigkeit::Mittel});
}

} // namespace quirlex
