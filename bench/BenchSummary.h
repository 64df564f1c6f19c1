#pragma once

#include <benchmark/benchmark.h>
#include <cstddef>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace quirlex::bench {

// Reports the seconds per item of work in the counter "per_item", which the summary reads.
void countPerItem(benchmark::State& state, std::size_t itemsPerIteration);

// The median seconds per item of `ours` over that of `theirs` must be at most `limit`.
struct RatioTarget {
    std::string what;
    std::string ours;
    std::string theirs;
    double limit;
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
    // Prints how the measured figures compare with the targets; false if one is missed.
    bool printTargets(std::ostream& out, const std::vector<RatioTarget>& targets) const;
    bool printLimits(std::ostream& out, const std::vector<LimitTarget>& limits) const;

private:
    // Per benchmark and counter: the value of each repetition, and the median aggregate.
    std::map<std::string, std::map<std::string, std::vector<double>>> samples_;
    std::map<std::string, std::map<std::string, double>> medians_;
};

// The main of a benchmark program: runs the benchmarks that the command line selects, then
// prints the figures and the targets. Returns the exit code, 1 when a target is missed.
int runWithSummary(int argc, char** argv, const std::vector<Figure>& figures,
                   const std::vector<RatioTarget>& targets,
                   const std::vector<LimitTarget>& limits = {});

} // namespace quirlex::bench
