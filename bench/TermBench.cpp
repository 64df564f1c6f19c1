// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchSummary.h"
#include "bench/BenchTerms.h"
#include "term/Term.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <muParser.h>

namespace quirlex::bench {
namespace {

// Writes each text into one Term, as the game does with its puzzle term, and checks the
// judgement and the value against the working list's inside the timed loop.
void runTerms(benchmark::State& state, const std::vector<BenchTerm>& terms) {
    Term term;
    for (auto _ : state) {
        for (const BenchTerm& t : terms) {
            benchmark::DoNotOptimize(t.text.data());
            term.STerm(t.text);
            const bool valid = term.IstGueltig();
            const double wert = term.Wert();
            benchmark::DoNotOptimize(wert);
            if (valid != t.valid || wert != t.value) {
                state.SkipWithError(("wrong result for " + t.text.substr(0, 40)).c_str());
                return;
            }
        }
    }
    countPerItem(state, terms.size());
}

void BM_Quirlex_PuzzleTerms(benchmark::State& state) {
    static const std::vector<BenchTerm> terms = validPuzzleTerms();
    runTerms(state, terms);
}
BENCHMARK(BM_Quirlex_PuzzleTerms);

// The same terms, parsed and evaluated by muparser. Its decimal separator is a setting
// shared by all parsers of the process, so the texts are written with a point instead,
// once and before timing.
void BM_MuParser_PuzzleTerms(benchmark::State& state) {
    struct Case {
        std::string text;
        double value;
    };
    std::vector<Case> cases;
    for (const BenchTerm& t : validPuzzleTerms()) {
        cases.push_back({withDecimalPoint(t.text), t.value});
    }
    mu::Parser parser;
    for (auto _ : state) {
        for (const Case& c : cases) {
            benchmark::DoNotOptimize(c.text.data());
            parser.SetExpr(c.text);
            const double value = parser.Eval();
            benchmark::DoNotOptimize(value);
            // muparser keeps all digits where Quirlex rounds every step to 15.
            if (std::fabs(value - c.value) > 1e-9 * (1 + std::fabs(c.value))) {
                state.SkipWithError(("wrong result for " + c.text).c_str());
                return;
            }
        }
    }
    countPerItem(state, cases.size());
}
BENCHMARK(BM_MuParser_PuzzleTerms);

// Rows in any order, most of them invalid.
void BM_Quirlex_PlayerRows(benchmark::State& state) {
    static const std::vector<BenchTerm> rows = playerRows();
    runTerms(state, rows);
}
BENCHMARK(BM_Quirlex_PlayerRows);

// One long text; per_item is the time per character.
void runLongText(benchmark::State& state, const BenchTerm& text) {
    runTerms(state, {text});
    countPerItem(state, text.text.size());
}

void BM_Quirlex_Nested(benchmark::State& state) {
    runLongText(state, nestedText(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Quirlex_Nested)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(32767);

void BM_Quirlex_Sum(benchmark::State& state) {
    runLongText(state, sumText(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Quirlex_Sum)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(32767);

} // namespace
} // namespace quirlex::bench
