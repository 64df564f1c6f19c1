// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window thread spends on one action of the player, as the player gets it: the
// game's worker runs as in the program, and before each action it has had the pause that a
// player takes between two actions (Vorarbeiter::abwarten). Each figure is the worst single
// action by the CPU time of the calling thread, since a wall-clock worst case on a shared
// machine is mostly the machine's.

#include "bench/BenchSummary.h"
#include "game/BoardModel.h"
#include "game/Puzzle.h"
#include "game/Vorarbeiter.h"
#include "puzzle/Raetselcode.h"
#include "puzzle/Tagesraetsel.h"
#include "runtime/RandomSource.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace quirlex::bench {
namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The CPU time of `aktion` on this thread, in ms.
template <class Aktion> double cpuMs(Aktion&& aktion) {
    const double anfang = threadCpuMs();
    aktion();
    return threadCpuMs() - anfang;
}

// A run of the game as the program starts it, with the settings given and the worker
// started after start-up, as the window does after its first frame.
struct Lauf {
    explicit Lauf(const Einstellungen& einstellungen) {
        board.bind(puzzle);
        puzzle.Start(einstellungen);
        puzzle.Vorausrechnen({});
    }
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    // The player's pause: the worker is done. Returns its wall time in ms.
    double pause() {
        const auto anfang = std::chrono::steady_clock::now();
        puzzle.vorarbeiter()->abwarten();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang)
            .count();
    }

    // Each piece into its slot, the tiles taken in turn: the puzzle's own term wins.
    void loesen() {
        std::array<bool, 11> gelegt{};
        for (int s = 0; s < 11; ++s) {
            for (int i = 0; i < 11; ++i) {
                if (!gelegt[i] && puzzle.inhalt().beschriftung[i] == puzzle.inhalt().teile[s]) {
                    gelegt[i] = true;
                    board.drag(i, board.slotLeft(s), board.slotTop(s));
                    break;
                }
            }
        }
        puzzle.TermTesten();
    }

    BoardModel board;
    ClockRandomSource zufall;
    Puzzle puzzle{board, zufall, Autor{}};
};

constexpr int Laeufe = 20;
constexpr int SpieleJeLauf = 25;

// "Neues Spiel" in a class (first argument) and with 0 or 1 decimal places (second), in 20
// fresh runs of 25 games each: the first game of each run is the one whose worker knows
// nothing yet. Also the worker's longest pause, wall time.
void BM_NeuesSpiel_Aktion(benchmark::State& state) {
    const Einstellungen einstellungen{10, static_cast<std::int16_t>(state.range(1)),
                                      static_cast<Schwierigkeit>(state.range(0))};
    double erstes = 0;
    double jedes = 0;
    double arbeit = 0;
    for (auto _ : state) {
        for (int l = 0; l < Laeufe; ++l) {
            Lauf lauf(einstellungen);
            for (int n = 0; n < SpieleJeLauf; ++n) {
                arbeit = std::max(arbeit, lauf.pause());
                const double ms = cpuMs([&] { lauf.puzzle.MNeu(); });
                jedes = std::max(jedes, ms);
                erstes = n == 0 ? std::max(erstes, ms) : erstes;
            }
        }
    }
    state.counters["worst_ms"] = jedes;
    state.counters["first_worst_ms"] = erstes;
    state.counters["worker_worst_ms"] = arbeit;
}
BENCHMARK(BM_NeuesSpiel_Aktion)
    ->ArgsProduct(
        {{static_cast<int>(Schwierigkeit::Beliebig), static_cast<int>(Schwierigkeit::Leicht),
          static_cast<int>(Schwierigkeit::Mittel), static_cast<int>(Schwierigkeit::Schwer)},
         {0, 1}})
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

constexpr int TippRaetsel = 2000;

// The first "Tipp" of a game, with 0 or 1 decimal places (the argument), over 2,000 puzzles:
// the one that needs the winning rows of the puzzle.
void BM_ErsterTipp_Aktion(benchmark::State& state) {
    Lauf lauf(Einstellungen{10, static_cast<std::int16_t>(state.range(0))});
    double schlimmste = 0;
    for (auto _ : state) {
        for (int n = 0; n < TippRaetsel; ++n) {
            lauf.pause();
            lauf.puzzle.MNeu();
            lauf.pause();
            schlimmste = std::max(schlimmste, cpuMs([&] { lauf.board.chooseTipp(); }));
            if (lauf.puzzle.stand().Belegung[0] < 0) {
                state.SkipWithError("the hint placed no tile");
                return;
            }
        }
    }
    state.counters["worst_ms"] = schlimmste;
}
BENCHMARK(BM_ErsterTipp_Aktion)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

// "Lösungen" of the game's part, the list of rows, after a solved game, over as many
// one-decimal puzzles as the first hint's benchmark.
void BM_Loesungen_Aktion(benchmark::State& state) {
    Lauf lauf(Einstellungen{10, 1});
    double schlimmste = 0;
    for (auto _ : state) {
        for (int n = 0; n < TippRaetsel; ++n) {
            lauf.pause();
            lauf.puzzle.MNeu();
            lauf.pause();
            lauf.loesen();
            if (!lauf.board.mLoesungenEnabled()) {
                state.SkipWithError("the game did not end, so Lösungen shows nothing");
                return;
            }
            schlimmste = std::max(schlimmste, cpuMs([&] { lauf.board.chooseLoesungen(); }));
        }
    }
    state.counters["worst_ms"] = schlimmste;
}
BENCHMARK(BM_Loesungen_Aktion)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

// "Tagesrätsel" on each day of 2033, which holds the slowest day of 2026 to 2045 to make
// (25 March), with the worker told the day at start-up as the window tells it today's; and
// that slowest day made on the spot, as an action before the worker is done gets it.
void BM_Tagesraetsel_Aktion(benchmark::State& state) {
    Lauf lauf(Einstellungen{});
    double schlimmste = 0;
    for (auto _ : state) {
        for (int tag = 0; tag < 365; ++tag) {
            const auto ymd =
                std::chrono::year_month_day(std::chrono::sys_days(std::chrono::year_month_day(
                                                std::chrono::year(2033) / 1 / 1)) +
                                            std::chrono::days(tag));
            const Datum datum{static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                              static_cast<int>(unsigned(ymd.day()))};
            lauf.puzzle.vorarbeiter()->tageVorbereiten({datum});
            lauf.pause();
            schlimmste = std::max(schlimmste, cpuMs([&] { lauf.puzzle.MTagesraetsel(datum); }));
        }
    }
    state.counters["worst_ms"] = schlimmste;
    state.counters["cold_ms"] = cpuMs([] {
        benchmark::DoNotOptimize(Tagesraetsel({2033, 3, 25}));
    });
}
BENCHMARK(BM_Tagesraetsel_Aktion)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

// A code entered: read and played, over the codes of 1,000 puzzles of either number of
// decimal places.
void BM_Raetselcode_Aktion(benchmark::State& state) {
    Lauf lauf(Einstellungen{});
    std::vector<std::string> codes;
    for (int n = 0; n < 1000; ++n) {
        n % 2 == 0 ? lauf.puzzle.M0() : lauf.puzzle.M1();
        codes.push_back(lauf.puzzle.Raetselcode());
    }
    double schlimmste = 0;
    for (auto _ : state) {
        for (const std::string& code : codes) {
            lauf.pause();
            lauf.board.answerInput(code);
            schlimmste = std::max(schlimmste, cpuMs([&] { lauf.puzzle.MRaetselcodeEingeben(); }));
        }
    }
    state.counters["worst_ms"] = schlimmste;
}
BENCHMARK(BM_Raetselcode_Aktion)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quirlex::bench
