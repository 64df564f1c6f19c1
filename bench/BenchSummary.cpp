// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchSummary.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <ostream>
#include <sstream>

namespace quirlex::bench {
namespace {

// Collects counters while Google Benchmark runs and turns them into printed figures, ratio checks
// and limit checks that decide the exit code. ReportRuns fills the sample, median and failure maps
// under one name format, and the print routines read measured values back through median(), so the
// run must come first. A value of 0 stands for no data, and the print routines skip it.
std::string nameOf(const benchmark::BenchmarkReporter::Run& run) {
    return run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
}

// One decimal below a microsecond, none from there on: 2.5e-8 s prints as "25.0 ns", 3e-6 s as
// "3000 ns".
std::string nanoseconds(double seconds) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(seconds < 1e-6 ? 1 : 0) << seconds * 1e9 << " ns";
    return text.str();
}

} // namespace

double medianOf(std::vector<double> values) {
    // The sample must not be empty, or mitte - 1 would wrap around; median() passes only vectors
    // that ReportRuns created by a push_back. For {3, 1, 2, 10} the middle two are 2 and 3, giving
    // 2.5.
    std::sort(values.begin(), values.end());
    const std::size_t mitte = values.size() / 2;
    return values.size() % 2 == 1 ? values[mitte] : (values[mitte - 1] + values[mitte]) / 2;
}

void countPerItem(benchmark::State& state, std::size_t itemsPerIteration) {
    // The rate counts items over all iterations, and inverting it gives seconds per item: 1000
    // iterations of 500 items in 0.01 s yield 2e-8.
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(itemsPerIteration),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void wallTimePerItem(benchmark::State& state, double seconds, std::size_t itemsPerIteration) {
    const double items =
        static_cast<double>(state.iterations()) * static_cast<double>(itemsPerIteration);
    // Without any iterations the counter becomes 0, which the summary takes as not measured,
    // instead of a division by zero.
    state.counters["per_item"] = items > 0 ? seconds / items : 0;
}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Remembering the name lets the targets tell a failure, which can miss them, from a
        // benchmark that was filtered out, which cannot.
        if (run.error_occurred) {
            failed_.insert(nameOf(run));
            continue;
        }
        for (const auto& [counter, value] : run.counters) {
            // Each repetition adds a sample. Of the aggregates only the median is kept; a mean or
            // deviation stored beside it would distort the result.
            if (run.run_type == Run::RT_Iteration) {
                samples_[nameOf(run)][counter].push_back(value.value);
            } else if (run.aggregate_name == "median") {
                medians_[nameOf(run)][counter] = value.value;
            }
        }
    }
    // The base class still prints every run, the failed ones included.
    ConsoleReporter::ReportRuns(runs);
}

double SummaryReporter::median(const std::string& benchmark, const std::string& counter) const {
    // The library's own median wins over the samples. Once a benchmark has an entry here, a
    // counter missing from it gives 0 without a look at the samples.
    if (const auto found = medians_.find(benchmark); found != medians_.end()) {
        const auto value = found->second.find(counter);
        return value == found->second.end() ? 0 : value->second;
    }
    const auto found = samples_.find(benchmark);
    if (found == samples_.end()) {
        return 0;
    }
    const auto values = found->second.find(counter);
    return values == found->second.end() ? 0 : medianOf(values->second);
}

void SummaryReporter::printFigures(std::ostream& out, const std::vector<Figure>& figures) const {
    for (const Figure& figure : figures) {
        const double value = median(figure.benchmark, figure.counter);
        if (value > 0) {
            out << figure.what << ": " << value << '\n';
        }
    }
}

bool SummaryReporter::printTargets(std::ostream& out,
                                   const std::vector<RatioTarget>& targets) const {
    bool met = true;
    for (const RatioTarget& target : targets) {
        if (failed_.contains(target.ours) || failed_.contains(target.theirs)) {
            // A failure counts as a miss only where there is a limit; a ratio printed for
            // comparison leaves the result as it was.
            met = met && !target.limit;
            out << target.what << ": a benchmark failed" << (target.limit ? ", MISSED" : "")
                << '\n';
            continue;
        }
        const double ours = median(target.ours);
        const double theirs = median(target.theirs);
        // This also keeps the division below from a zero divisor. As met stays unchanged, a run of
        // a few selected benchmarks can still succeed.
        if (ours <= 0 || theirs <= 0) {
            continue; // filtered out
        }
        const double ratio = ours / theirs;
        out << target.what << ": " << ratio << " (" << nanoseconds(ours) << " / "
            << nanoseconds(theirs);
        if (target.limit) {
            // The limit itself still passes: 50 ns against 200 ns is 0.25 and meets a target of
            // 0.25.
            const bool ok = ratio <= *target.limit;
            met = met && ok;
            out << ", target <= " << *target.limit << ", " << (ok ? "met" : "MISSED");
        }
        out << ")\n";
    }
    return met;
}

bool SummaryReporter::printLimits(std::ostream& out, const std::vector<LimitTarget>& limits) const {
    bool met = true;
    for (const LimitTarget& limit : limits) {
        // Every LimitTarget has a limit, so here a failure is a miss in each case.
        if (failed_.contains(limit.benchmark)) {
            met = false;
            out << limit.what << ": a benchmark failed, MISSED\n";
            continue;
        }
        const double value = median(limit.benchmark, limit.counter);
        if (value <= 0) {
            continue; // filtered out
        }
        const bool ok = value <= limit.limit;
        met = met && ok;
        out << limit.what << ": " << value << " (target <= " << limit.limit << ", "
            << (ok ? "met" : "MISSED") << ")\n";
    }
    return met;
}

int runWithSummary(int argc, char** argv, const std::vector<Figure>& figures,
                   const std::vector<RatioTarget>& targets,
                   const std::vector<LimitTarget>& limits) {
    // Initialize takes the flags it knows out of argv, so whatever is left over is unknown and
    // ends the program before anything runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printFigures(std::cout, figures);
    // Both results are stored before they are combined; calling the printers inside the && would
    // drop the limits from the output whenever a ratio is missed.
    const bool ratios = reporter.printTargets(std::cout, targets);
    const bool absolute = reporter.printLimits(std::cout, limits);
    return ratios && absolute ? 0 : 1;
}

} // namespace quirlex::bench
