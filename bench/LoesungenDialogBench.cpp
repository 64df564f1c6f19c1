// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchSummary.h"
#include "game/Loesungsliste.h"
#include "solver/Loeser.h"
#include "ui/SolutionsDialog.h"

#include <benchmark/benchmark.h>
#include <chrono>

#include <QCoreApplication>
#include <QEvent>
#include <QListView>
#include <QTest>

namespace quirlex::bench {
namespace {

// Notes that a widget has painted.
class Gemalt final : public QObject {
public:
    explicit Gemalt(QWidget* widget) { widget->installEventFilter(this); }
    bool ja = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        ja = ja || event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// A puzzle of the generator with more winning rows than any of 20,000 others: 3,876, more
// than the 3,120 of the largest list among 2,000 puzzles. Two zeros, each of which the
// brackets can hold, multiply the rows.
const std::array<std::string, 11> Teile = {"5", "*", "9", "*", "(", "0", "-", "(", "0", ")", ")"};

// "Lösungen" as the game opens it once a game has ended: every winning row from the solver,
// the rows as text, and the dialog up to its first frame with the list painted.
void BM_LoesungenDialog(benchmark::State& state) {
    Term raetsel;
    raetsel.STerm("5*9*(0-(0))");
    double sekunden = 0;
    std::size_t zeilen = 0;
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        const std::vector<Reihe> loesungen = Loesungen(Teile, raetsel);
        Reihe eigene;
        std::copy(Teile.begin(), Teile.end(), eigene.begin());
        ui::SolutionsDialog dialog(QString::fromStdString(loesungenTitel(loesungen.size())),
                                   loesungszeilen(loesungen, eigene, std::nullopt));
        const Gemalt gemalt(dialog.list()->viewport());
        dialog.show();
        while (!gemalt.ja) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        const double dauer =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        state.SetIterationTime(dauer);
        sekunden += dauer;
        zeilen = loesungen.size();
    }
    wallTimePerItem(state, sekunden, 1);
    state.counters["rows"] = static_cast<double>(zeilen);
    state.counters["milliseconds"] =
        state.iterations() > 0 ? sekunden * 1e3 / static_cast<double>(state.iterations()) : 0;
}
BENCHMARK(BM_LoesungenDialog)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quirlex::bench
