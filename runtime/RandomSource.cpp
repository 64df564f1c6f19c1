// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/RandomSource.h"

#include <chrono>

namespace quirlex {
namespace {

std::uint64_t clockTicks() noexcept {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The splitmix64 finaliser: spreads every bit of the input over the whole word.
std::uint64_t mix(std::uint64_t x) noexcept {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

ClockRandomSource::ClockRandomSource()
    : engine_(mix(std::random_device{}() ^
                  static_cast<std::uint64_t>(
                      std::chrono::system_clock::now().time_since_epoch().count()))) {}

float ClockRandomSource::next() {
    // The top 24 bits of the state are its best; they give every float k / 2^24 in [0, 1).
    return static_cast<float>(engine_() >> 40) * 0x1p-24f;
}

void ClockRandomSource::reseed() {
    // The running state goes into the new seed, so two reseeds in the same tick differ.
    engine_.seed(mix(engine_() ^ clockTicks()));
}

} // namespace quirlex
