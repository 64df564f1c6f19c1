#include "bench/BenchSummary.h"

#include <string>
#include <vector>

// The term engine against muparser, and a new puzzle against one muparser term.
int main(int argc, char** argv) {
    using quirlex::bench::Figure;
    using quirlex::bench::RatioTarget;
    const std::vector<Figure> figures{
        {"NeuesSpiel, attempts per puzzle", "BM_NeuesSpiel", "attempts"},
        {"Tipp, worst hint of 1,000 one-decimal puzzles, ms", "BM_Tipp", "worst_ms"},
        {"Tipp, median first hint (runs the solver), ms", "BM_Tipp", "first_median_ms"},
        {"Tipp, worst later hint, ms", "BM_Tipp", "later_worst_ms"},
        {"Tipp, median later hint, ms", "BM_Tipp", "later_median_ms"},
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
    return quirlex::bench::runWithSummary(argc, argv, figures, targets);
}
