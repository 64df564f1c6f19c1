// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchGame.h"
#include "bench/BenchSummary.h"
#include "runtime/RandomSource.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace quirlex::bench {
namespace {

constexpr int Raetsel = 1000;

// A hint from the menu choice to the board updated, on the in-memory board: eleven hints
// for each of 1,000 one-decimal puzzles, from the empty row to the full one. The first hint
// of a game runs the solver; the ten after it reuse its rows. Each hint is timed on its own,
// so the figures are the worst and the median single hint, in milliseconds.
void BM_Tipp(benchmark::State& state) {
    BenchSpiel<ClockRandomSource> spiel;
    std::vector<double> erste;
    std::vector<double> weitere;
    for (auto _ : state) {
        for (int n = 0; n < Raetsel; ++n) {
            spiel.puzzle.M1();
            for (int k = 0; k < 11; ++k) {
                const auto anfang = std::chrono::steady_clock::now();
                spiel.board.chooseTipp();
                const std::chrono::duration<double, std::milli> dauer =
                    std::chrono::steady_clock::now() - anfang;
                (k == 0 ? erste : weitere).push_back(dauer.count());
            }
            if (!spiel.board.mTestEnabled()) {
                state.SkipWithError("eleven hints left the row unfinished");
                return;
            }
        }
    }
    state.counters["worst_ms"] = std::max(std::ranges::max(erste), std::ranges::max(weitere));
    state.counters["first_median_ms"] = medianOf(erste);
    state.counters["later_worst_ms"] = std::ranges::max(weitere);
    state.counters["later_median_ms"] = medianOf(weitere);
}
// One pass over 1,000 puzzles per repetition: the figures are a worst case, not an average.
BENCHMARK(BM_Tipp)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quirlex::bench
