// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchSummary.h"
#include "record/Journal.h"
#include "record/JournalFile.h"
#include "record/Statistik.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace quirlex::bench {
namespace {

using namespace std::chrono_literals;

// A journal of 100,000 games as a player would gather them: every kind of ending, half of
// them daily puzzles on as many days, written once into a fresh folder.
class GrossesJournal {
public:
    GrossesJournal() {
        std::string muster =
            (std::filesystem::temp_directory_path() / "quirlex-bench-XXXXXX").string();
        if (::mkdtemp(muster.data()) != nullptr) {
            ordner_ = muster;
        }
        std::string inhalt;
        const std::chrono::sys_days erster{2000y / 1 / 1};
        for (int n = 0; n < Spiele; ++n) {
            const std::chrono::year_month_day tag{erster + std::chrono::days{n / 2}};
            const bool gezeigt = n % 7 == 0;
            inhalt += journalZeile(Spielbericht{Ortszeit{tag, n % 24, n % 60, n % 59, 60},
                                                "QX4F-7K2M-9ABC-D5",
                                                n % 2 == 0 ? std::optional(tag) : std::nullopt,
                                                gezeigt ? Ausgang::Gezeigt : Ausgang::Geloest,
                                                gezeigt ? 3 : 1 + n % 3, n % 4, 30 + n % 500});
        }
        std::ofstream(pfad(), std::ios::binary) << inhalt;
    }
    ~GrossesJournal() {
        std::error_code fehler;
        std::filesystem::remove_all(ordner_, fehler);
    }
    std::filesystem::path pfad() const { return ordner_ / "spiele.log"; }

    static constexpr int Spiele = 100'000;

private:
    std::filesystem::path ordner_;
};

// What start-up adds for the journal: reading the file and adding every game to the
// statistics, wall time with the file in the page cache, as on any start after the first.
void BM_JournalLesen(benchmark::State& state) {
    const GrossesJournal journal;
    const ui::JournalFile datei(journal.pfad());
    double sekunden = 0;
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        Statistik statistik;
        const ui::JournalFile::Gelesen gelesen =
            datei.read([&](const Spielbericht& bericht) { statistik.hinzufuegen(bericht); });
        const double dauer =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        state.SetIterationTime(dauer);
        sekunden += dauer;
        if (gelesen.spiele != GrossesJournal::Spiele) {
            state.SkipWithError("the journal did not read whole");
            return;
        }
        benchmark::DoNotOptimize(statistik);
    }
    wallTimePerItem(state, sekunden, 1);
    state.counters["milliseconds"] =
        state.iterations() > 0 ? sekunden * 1e3 / static_cast<double>(state.iterations()) : 0;
}
BENCHMARK(BM_JournalLesen)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quirlex::bench
