// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchGame.h"
#include "bench/BenchSummary.h"
#include "runtime/RandomSource.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace quirlex::bench {
namespace {

// The clock source, counting its reseeds: the game reseeds once before every attempt.
class CountingRandomSource final : public KopierbareQuelle<CountingRandomSource> {
public:
    float next() override { return source_.next(); }
    void reseed() override {
        ++reseeds_;
        source_.reseed();
    }

    std::int64_t reseeds() const noexcept { return reseeds_; }

private:
    ClockRandomSource source_;
    std::int64_t reseeds_ = 0;
};

// One new puzzle per iteration, with the settings of start-up: attempts until the term is
// valid, the target shown, the pieces dealt onto the tiles of the in-memory board.
void BM_NeuesSpiel(benchmark::State& state) {
    BenchSpiel<CountingRandomSource> spiel;
    const std::int64_t vorher = spiel.zufall.reseeds();
    for (auto _ : state) {
        spiel.puzzle.NeuesSpiel();
        if (!spiel.puzzle.stand().Raetsel.IstGueltig()) {
            state.SkipWithError("NeuesSpiel left an invalid puzzle term");
            return;
        }
        benchmark::DoNotOptimize(spiel.puzzle.stand().Raetsel.Wert());
    }
    countPerItem(state, 1);
    state.counters["attempts"] = benchmark::Counter(
        static_cast<double>(spiel.zufall.reseeds() - vorher), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NeuesSpiel);

} // namespace
} // namespace quirlex::bench
