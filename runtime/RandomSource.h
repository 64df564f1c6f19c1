// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

namespace quirlex {

// Where the game gets its chance from; tests hand in a scripted source.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Uniform in [0, 1), single precision.
    virtual float next() = 0;

    // Brings the clock into the state. Reseeds within one clock tick still draw afresh.
    virtual void reseed() = 0;
};

// A 64-bit linear congruential engine: reseeding mixes a clock reading into its running
// state, which costs nanoseconds (a Mersenne Twister reseed costs microseconds, and the
// game reseeds before every attempt at a puzzle).
class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();

    float next() override;
    void reseed() override;

private:
    using Engine = std::linear_congruential_engine<std::uint64_t, 6364136223846793005ULL,
                                                   1442695040888963407ULL, 0>;
    Engine engine_;
};

} // namespace quirlex
