// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>
#include <cstddef>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quirlex::bench {

// The median of a sample, the mean of the middle two for an even count.
double medianOf(std::vector<double> values);

// Reports the seconds per item of work in the counter "per_item", which the summary reads:
// the time that the benchmark measures, CPU time unless it uses real or manual time.
void countPerItem(benchmark::State& state, std::size_t itemsPerIteration);

// Reports wall seconds per item in "per_item" from `seconds` measured over all iterations,
// for benchmarks whose work the toolkit may partly leave to other threads and the display.
void wallTimePerItem(benchmark::State& state, double seconds, std::size_t itemsPerIteration);

// The median seconds per item of `ours` over that of `theirs` must be at most `limit`; a
// ratio without a limit is printed for comparison only.
struct RatioTarget {
    std::string what;
    std::string ours;
    std::string theirs;
    std::optional<double> limit;
};

// The median of a counter must be at most `limit`, in the counter's own unit.
struct LimitTarget {
    std::string what;
    std::string benchmark;
    std::string counter;
    double limit;
};

// A counter that the summary prints as it stands, without a target.
struct Figure {
    std::string what;
    std::string benchmark;
    std::string counter;
};

// The console output, plus what the summary needs: every counter of every benchmark, by
// benchmark name (with its arguments, as "BM_Quirlex_Sum/1000"). Works with and without
// --benchmark_report_aggregates_only, which leaves only the aggregates to see.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Median over repetitions; 0 if the benchmark did not run or failed.
    double median(const std::string& benchmark, const std::string& counter = "per_item") const;

    void printFigures(std::ostream& out, const std::vector<Figure>& figures) const;
    // Prints how the measured figures compare with the targets; false if one is missed,
    // also by a benchmark that failed.
    bool printTargets(std::ostream& out, const std::vector<RatioTarget>& targets) const;
    bool printLimits(std::ostream& out, const std::vector<LimitTarget>& limits) const;

private:
    // Per benchmark and counter: the value of each repetition, and the median aggregate.
    std::map<std::string, std::map<std::string, std::vector<double>>> samples_;
    std::map<std::string, std::map<std::string, double>> medians_;
    std::set<std::string> failed_;
};

// The main of a benchmark program: runs the benchmarks that the command line selects, then
// prints the figures and the targets. Returns the exit code, 1 when a target is missed.
int runWithSummary(int argc, char** argv, const std::vector<Figure>& figures,
                   const std::vector<RatioTarget>& targets,
                   const std::vector<LimitTarget>& limits = {});

} // namespace quirlex::bench
