#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace quirlex::bench {

// The console output, plus what the targets need: the time per item that each benchmark
// reports in its counter "per_item", gathered by benchmark name.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Median over repetitions of the seconds per item; 0 if the benchmark did not run.
    double perItem(const std::string& name) const;

    // Prints how the measured figures compare with the targets; false if one is missed.
    bool printTargets(std::ostream& out) const;

private:
    std::map<std::string, std::vector<double>> perItem_;
};

} // namespace quirlex::bench
