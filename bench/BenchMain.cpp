#include "bench/BenchSummary.h"

#include <string>
#include <vector>

// The term engine against muparser, a new puzzle against one muparser term, and the solver.
int main(int argc, char** argv) {
    using quirlex::bench::Figure;
    using quirlex::bench::LimitTarget;
    using quirlex::bench::RatioTarget;
    const std::vector<Figure> figures{
        {"NeuesSpiel, attempts per puzzle", "BM_NeuesSpiel", "attempts"},
        {"Loesungen, ms for the median of 1000 one-decimal puzzles", "BM_Loesungen", "median_ms"},
        {"Loesungen, solutions per puzzle", "BM_Loesungen", "solutions"},
    };
    const std::vector<LimitTarget> limits{
        {"Loesungen, ms for the slowest of 1000 one-decimal puzzles", "BM_Loesungen", "worst_ms",
         25},
    };
    std::vector<RatioTarget> targets{
        {"Quirlex / muparser, time per puzzle term", "BM_Quirlex_PuzzleTerms",
         "BM_MuParser_PuzzleTerms", 0.25},
        {"NeuesSpiel / one muparser term, time per puzzle", "BM_NeuesSpiel",
         "BM_MuParser_PuzzleTerms", 0.5},
    };
    // The time per character grows by at most half from short texts to the longest.
    for (const char* shape : {"BM_Quirlex_Nested", "BM_Quirlex_Sum"}) {
        targets.push_back({std::string(shape) + ", time per character 32767 / 1000",
                           std::string(shape) + "/32767", std::string(shape) + "/1000", 1.5});
    }
    return quirlex::bench::runWithSummary(argc, argv, figures, targets, limits);
}
