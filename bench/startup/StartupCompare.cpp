// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts two programs in turn, round after round, and compares their wall time from the
// start of the process to its end (each ends itself at its first frame) and their peak
// resident memory. Exits with 1 when a median ratio misses its target.
// Usage: startup_compare ROUNDS PROGRAM BASELINE
#include "RunOnce.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

using startup::median;
using startup::Run;

constexpr double ZeitZiel = 1.06;
constexpr double SpeicherZiel = 1.03;

const char* verdict(double ratio, double target) {
    return ratio <= target ? "met" : "MISSED";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<double> timeRatio, rssRatio, time, baseTime, rss, baseRss;
    for (int round = 0; round < rounds; ++round) {
        // Alternate who goes first, so that neither always finds warmer caches.
        Run run{}, base{};
        if (round % 2 == 0) {
            run = startup::runOnce(argv[2], environ);
            base = startup::runOnce(argv[3], environ);
        } else {
            base = startup::runOnce(argv[3], environ);
            run = startup::runOnce(argv[2], environ);
        }
        time.push_back(run.seconds * 1e3);
        baseTime.push_back(base.seconds * 1e3);
        rss.push_back(static_cast<double>(run.maxRssKiB));
        baseRss.push_back(static_cast<double>(base.maxRssKiB));
        timeRatio.push_back(run.seconds / base.seconds);
        rssRatio.push_back(static_cast<double>(run.maxRssKiB) /
                           static_cast<double>(base.maxRssKiB));
    }
    const double zeit = median(timeRatio);
    const double speicher = median(rssRatio);
    std::printf("start-up over %d rounds (medians)\n", rounds);
    std::printf("  wall time   %8.2f ms  baseline %8.2f ms  ratio %.3f (target <= %.2f, %s)\n",
                median(time), median(baseTime), zeit, ZeitZiel, verdict(zeit, ZeitZiel));
    std::printf("  peak memory %8.0f KiB baseline %8.0f KiB ratio %.3f (target <= %.2f, %s)\n",
                median(rss), median(baseRss), speicher, SpeicherZiel,
                verdict(speicher, SpeicherZiel));
    return zeit <= ZeitZiel && speicher <= SpeicherZiel ? 0 : 1;
}
