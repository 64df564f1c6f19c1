// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts two programs in turn, round after round, and compares their wall time from the
// start of the process to its end (each ends itself at its first frame) and their peak
// resident memory. Exits with 1 when a median ratio misses its target.
// Usage: startup_compare ROUNDS PROGRAM BASELINE
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double seconds;
    long maxRssKiB;
};

Run runOnce(const char* program) {
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    // Qt's start-up chatter on stderr would drown the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed != 0) {
        std::perror(program);
        std::exit(2);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly (status %d)\n", program, status);
        std::exit(2);
    }
    return {elapsed.count(), usage.ru_maxrss};
}

constexpr double ZeitZiel = 1.10;
constexpr double SpeicherZiel = 1.05;

const char* verdict(double ratio, double target) {
    return ratio <= target ? "met" : "MISSED";
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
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
            run = runOnce(argv[2]);
            base = runOnce(argv[3]);
        } else {
            base = runOnce(argv[3]);
            run = runOnce(argv[2]);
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
