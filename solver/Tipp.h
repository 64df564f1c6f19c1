// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver/Loeser.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quirlex {

// The one tile a hint moves: into `slot`, or home when `slot` is -1.
struct TippZug {
    int atom;
    int slot;
    friend bool operator==(const TippZug&, const TippZug&) = default;
};

// The hint's move for the placement `belegung` (by slot: its tile, or -1) of tiles showing
// `beschriftung` (by tile), given the winning rows in a fixed order. Tiles are compared by
// caption, so a tile never counts as wrong where its twin would fit.
// - Some winning row agrees with every placed tile: the first such row names the piece for
//   the leftmost empty slot, and the lowest-index rack tile showing it goes there.
// - None does: the winning row that keeps the most placed tiles (the first of equals) sends
//   home the leftmost placed tile that disagrees with it.
// Nothing when the row is a full winning row or no row wins at all.
std::optional<TippZug> TippWaehlen(const std::array<std::int16_t, 11>& belegung,
                                   const std::array<std::string, 11>& beschriftung,
                                   const std::vector<Reihe>& loesungen);

} // namespace quirlex
