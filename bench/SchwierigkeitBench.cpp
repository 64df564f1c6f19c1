// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchGame.h"
#include "bench/BenchSummary.h"
#include "runtime/RandomSource.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstddef>
#include <vector>

namespace quirlex::bench {
namespace {

constexpr std::size_t Spiele = 1000;

// "Neues Spiel" with "Schwer", 1,000 games one after the other on one thread, with no or
// one decimal place (the first argument) and a MaxBetrag (the second): each attempt that is
// valid runs the solver, and with MaxBetrag 10 a third of them fit. With MaxBetrag 1 Schwer
// is rare and with 0 there is none, so generation runs into its bound and deals the nearest
// class: the worst game there is the bound's cost. The figures are the 99th percentile, the
// median and the slowest game, in ms.
void BM_NeuesSpielSchwer(benchmark::State& state) {
    BenchSpiel<ClockRandomSource> spiel;
    spiel.puzzle.Start({static_cast<float>(state.range(1)),
                        static_cast<std::int16_t>(state.range(0)), Schwierigkeit::Schwer});
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (std::size_t n = 0; n < Spiele; ++n) {
            const auto anfang = std::chrono::steady_clock::now();
            spiel.puzzle.MNeu();
            const std::chrono::duration<double, std::milli> dauer =
                std::chrono::steady_clock::now() - anfang;
            ms.push_back(dauer.count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["median_ms"] = medianOf(ms);
    state.counters["worst_ms"] = ms.back();
}
// One pass over 1,000 games per repetition: the figures are of the games, not averages.
BENCHMARK(BM_NeuesSpielSchwer)
    ->Args({0, 10})
    ->Args({1, 10})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quirlex::bench
