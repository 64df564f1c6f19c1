// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchGame.h"
#include "bench/BenchSummary.h"
#include "runtime/RandomSource.h"
#include "solver/Loeser.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace quirlex::bench {
namespace {

struct Aufgabe {
    std::array<std::string, 11> teile;
    Term raetsel;
};

// Puzzles of the real generator with one decimal place and the start-up MaxBetrag.
std::vector<Aufgabe> einstelligeRaetsel(int anzahl) {
    BenchSpiel<ClockRandomSource> spiel;
    std::vector<Aufgabe> aufgaben(static_cast<std::size_t>(anzahl));
    for (Aufgabe& a : aufgaben) {
        spiel.puzzle.M1();
        for (int i = 0; i < 11; ++i) {
            a.teile[static_cast<std::size_t>(i)] = spiel.board.atomCaption(i);
        }
        a.raetsel = spiel.puzzle.stand().Raetsel;
    }
    return aufgaben;
}

// Every solution of each of 1,000 new puzzles, one after the other on one thread: the
// slowest puzzle and the median one, in milliseconds.
void BM_Loesungen(benchmark::State& state) {
    const std::vector<Aufgabe> aufgaben = einstelligeRaetsel(1000);
    std::vector<double> ms;
    std::size_t loesungen = 0;
    for (auto _ : state) {
        ms.clear();
        for (const Aufgabe& a : aufgaben) {
            const auto anfang = std::chrono::steady_clock::now();
            const std::vector<Reihe> l = Loesungen(a.teile, a.raetsel);
            const auto ende = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(ende - anfang).count());
            loesungen += l.size();
        }
    }
    state.counters["worst_ms"] = std::ranges::max(ms);
    state.counters["median_ms"] = medianOf(ms);
    state.counters["solutions"] =
        benchmark::Counter(static_cast<double>(loesungen) / static_cast<double>(aufgaben.size()),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Loesungen)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quirlex::bench
