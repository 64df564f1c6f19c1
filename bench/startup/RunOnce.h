// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace startup {

struct Run {
    double seconds;
    long maxRssKiB;
};

// Starts `program` with the environment `env` (null-terminated), waits for its end and
// returns its wall time and peak resident memory. Exits the caller with 2 when the program
// cannot be started or does not end cleanly.
Run runOnce(const char* program, char* const env[]);

// The median of a sample, the mean of the middle two for an even count.
double median(std::vector<double> values);

} // namespace startup
