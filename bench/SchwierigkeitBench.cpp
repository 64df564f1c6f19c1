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

// "Neues Spiel" with "Schwer", 1,000 games one after the other on one thread, with no and
// with one decimal place (the argument): each attempt that is valid runs the solver, and a
// third of them fit. The figures are the 99th percentile and the median game, in ms.
void BM_NeuesSpielSchwer(benchmark::State& state) {
    BenchSpiel<ClockRandomSource> spiel;
    state.range(0) == 0 ? spiel.puzzle.M0() : spiel.puzzle.M1();
    spiel.puzzle.MSchwierigkeit(Schwierigkeit::Schwer);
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
}
// One pass over 1,000 games per repetition: the figures are of the games, not averages.
BENCHMARK(BM_NeuesSpielSchwer)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quirlex::bench
