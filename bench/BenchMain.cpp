// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchSummary.h"

#include <array>
#include <string>
#include <vector>

// The term engine against muparser, a new puzzle against one muparser term, the solver, the
// hint and new puzzles of the hardest class, and the player's actions with the worker.
int main(int argc, char** argv) {
    using quirlex::bench::Figure;
    using quirlex::bench::LimitTarget;
    using quirlex::bench::RatioTarget;
    std::vector<Figure> figures{
        {"NeuesSpiel, attempts per puzzle", "BM_NeuesSpiel", "attempts"},
        {"Loesungen, ms for the median of 1000 one-decimal puzzles", "BM_Loesungen", "median_ms"},
        {"Loesungen, solutions per puzzle", "BM_Loesungen", "solutions"},
        {"Tipp, ms for the median first hint of a game (runs the solver)", "BM_Tipp",
         "first_median_ms"},
        {"Tipp, ms for the slowest later hint", "BM_Tipp", "later_worst_ms"},
        {"Tipp, ms for the median later hint", "BM_Tipp", "later_median_ms"},
        {"Neues Spiel with Schwer, ms for the median of 1000 games, no decimal places",
         "BM_NeuesSpielSchwer/0/10", "median_ms"},
        {"Neues Spiel with Schwer, ms for the median of 1000 games, one decimal place",
         "BM_NeuesSpielSchwer/1/10", "median_ms"},
        {"Tagesrätsel of 25 March 2033 made on the spot, before the worker has it, CPU ms",
         "BM_Tagesraetsel_Aktion", "cold_ms"},
    };
    std::vector<LimitTarget> limits{
        {"Loesungen, ms for the slowest of 1000 one-decimal puzzles", "BM_Loesungen", "worst_ms",
         25},
        // One frame at 60 Hz.
        {"Tipp, ms for the slowest hint of 1000 one-decimal puzzles", "BM_Tipp", "worst_ms", 16.7},
        {"Neues Spiel with Schwer, 99th percentile ms of 1000 games, no decimal places",
         "BM_NeuesSpielSchwer/0/10", "p99_ms", 16.7},
        {"Neues Spiel with Schwer, 99th percentile ms of 1000 games, one decimal place",
         "BM_NeuesSpielSchwer/1/10", "p99_ms", 16.7},
        // Where the class is rare or empty, the bound on generation: a pause, never a hang.
        {"Neues Spiel with Schwer and MaxBetrag 1, slowest of 1000 games, ms",
         "BM_NeuesSpielSchwer/0/1", "worst_ms", 100},
        {"Neues Spiel with Schwer and MaxBetrag 0, slowest of 1000 games, ms",
         "BM_NeuesSpielSchwer/0/0", "worst_ms", 100},
    };
    // Every action of the player within one frame at 240 Hz, CPU time of the window thread
    // after the worker has had a player's pause.
    constexpr double Frame240 = 4.2;
    constexpr std::array Klassen{"Beliebig", "Leicht", "Mittel", "Schwer"};
    for (std::size_t k = 0; k < Klassen.size(); ++k) {
        for (const int stellen : {0, 1}) {
            const std::string name =
                "BM_NeuesSpiel_Aktion/" + std::to_string(k) + "/" + std::to_string(stellen);
            const std::string was = std::string("Neues Spiel with ") + Klassen[k] +
                                    (stellen == 0 ? ", no decimal places" : ", one decimal place");
            limits.push_back(
                {was + ", worst CPU ms of 500 games in 20 runs", name, "worst_ms", Frame240});
            limits.push_back({was + ", worst CPU ms of the first game of a run", name,
                              "first_worst_ms", Frame240});
            figures.push_back({was + ", the worker's longest work between two games, wall ms", name,
                               "worker_worst_ms"});
        }
    }
    for (const int stellen : {0, 1}) {
        limits.push_back({std::string("First Tipp of a game, ") +
                              (stellen == 0 ? "no decimal places" : "one decimal place") +
                              ", worst CPU ms of 2000 puzzles",
                          "BM_ErsterTipp_Aktion/" + std::to_string(stellen), "worst_ms", Frame240});
    }
    limits.push_back({"Lösungen, the game's part, worst CPU ms of 2000 solved puzzles",
                      "BM_Loesungen_Aktion", "worst_ms", Frame240});
    limits.push_back({"Tagesrätsel, worst CPU ms of the 365 days of 2033", "BM_Tagesraetsel_Aktion",
                      "worst_ms", Frame240});
    limits.push_back({"A Rätselcode entered, worst CPU ms of 1000 codes", "BM_Raetselcode_Aktion",
                      "worst_ms", Frame240});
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
