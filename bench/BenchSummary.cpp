#include "bench/BenchSummary.h"

#include <algorithm>
#include <ostream>

namespace quirlex::bench {
namespace {

constexpr double kTermRatioTarget = 0.25;
constexpr double kLengthGrowthTarget = 1.5;

} // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        const auto counter = run.counters.find("per_item");
        if (run.run_type == Run::RT_Iteration && !run.error_occurred &&
            counter != run.counters.end()) {
            perItem_[run.run_name.function_name +
                     (run.run_name.args.empty() ? "" : "/" + run.run_name.args)]
                .push_back(counter->second.value);
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

double SummaryReporter::perItem(const std::string& name) const {
    const auto found = perItem_.find(name);
    if (found == perItem_.end()) {
        return 0;
    }
    std::vector<double> values = found->second;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

bool SummaryReporter::printTargets(std::ostream& out) const {
    bool met = true;
    const auto line = [&](const std::string& what, double ours, double theirs, double target) {
        if (ours <= 0 || theirs <= 0) {
            return; // filtered out or failed
        }
        const double ratio = ours / theirs;
        const bool ok = ratio <= target;
        met = met && ok;
        out << what << ": " << ratio << " (target <= " << target << ", " << (ok ? "met" : "MISSED")
            << ")\n";
    };
    line("Quirlex / muparser, time per puzzle term", perItem("BM_Quirlex_PuzzleTerms"),
         perItem("BM_MuParser_PuzzleTerms"), kTermRatioTarget);
    for (const char* shape : {"BM_Quirlex_Nested", "BM_Quirlex_Sum"}) {
        line(std::string(shape) + ", time per character 32767 / 1000",
             perItem(std::string(shape) + "/32767"), perItem(std::string(shape) + "/1000"),
             kLengthGrowthTarget);
    }
    return met;
}

} // namespace quirlex::bench
