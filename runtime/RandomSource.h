// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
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

    // A source that goes on exactly as this one would from here: another thread draws ahead
    // from it, and this one never sees those draws unless it takes them with fortsetzen.
    virtual std::unique_ptr<RandomSource> kopie() const = 0;
    // Goes on where `kopie` stands now. Precondition: it came from kopie() of a source of this
    // kind.
    virtual void fortsetzen(const RandomSource& kopie) = 0;
};

// kopie and fortsetzen for a source whose whole state is its value: `Quelle` derives from
// KopierbareQuelle<Quelle>.
template <class Quelle> class KopierbareQuelle : public RandomSource {
public:
    std::unique_ptr<RandomSource> kopie() const override {
        return std::make_unique<Quelle>(static_cast<const Quelle&>(*this));
    }
    void fortsetzen(const RandomSource& kopie) override {
        static_cast<Quelle&>(*this) = dynamic_cast<const Quelle&>(kopie);
    }
};

// A 64-bit linear congruential engine: reseeding mixes a clock reading into its running
// state, which costs nanoseconds (a Mersenne Twister reseed costs microseconds, and the
// game reseeds before every attempt at a puzzle).
class ClockRandomSource final : public KopierbareQuelle<ClockRandomSource> {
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
