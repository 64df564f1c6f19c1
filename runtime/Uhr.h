// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>

namespace quirlex {

// A moment of the local calendar as the player's clock showed it.
struct Ortszeit {
    std::chrono::year_month_day datum{};
    int stunde = 0;
    int minute = 0;
    int sekunde = 0;
    int versatzMinuten = 0; // local time minus UTC, e.g. +60 in Central European winter
    friend bool operator==(const Ortszeit&, const Ortszeit&) = default;
};

// Where the game reads the time from; tests hand in a scripted clock.
class Uhr {
public:
    virtual ~Uhr() = default;

    // The local date and time, for the journal and the daily puzzle.
    virtual Ortszeit ortszeit() = 0;
    // Seconds on a clock that never jumps, for the length of a game.
    virtual std::int64_t sekunden() = 0;
};

// The system's clocks: the local time zone of the process and the steady clock.
class SystemUhr final : public Uhr {
public:
    Ortszeit ortszeit() override;
    std::int64_t sekunden() override;
};

} // namespace quirlex
