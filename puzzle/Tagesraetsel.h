// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "puzzle/Datum.h"
#include "puzzle/Raetselinhalt.h"
#include "runtime/RandomSource.h"

#include <cstdint>

namespace quirlex {

// The chance of a daily puzzle: a fixed stream from a seed, the same on every machine.
// Each number is the splitmix64 output of a state that grows by a fixed step; the top 24
// bits give the draw. A reseed changes nothing, so the clock never enters.
class TagesZufall final : public KopierbareQuelle<TagesZufall> {
public:
    explicit TagesZufall(std::uint64_t seed) noexcept : zustand_(seed) {}

    float next() override;
    void reseed() override {}

private:
    std::uint64_t zustand_;
};

// The puzzle of a day, the same for everyone who plays on that date: the day's number
// mixed into a seed for TagesZufall, from which the game's own generation draws with
// MaxBetrag 10 and no decimal places, "Mittel" from Monday to Friday and "Schwer" on
// Saturday and Sunday. Precondition: datum.gueltig().
Raetselinhalt Tagesraetsel(const Datum& datum);

} // namespace quirlex
