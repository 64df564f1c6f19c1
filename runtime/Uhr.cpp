// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Uhr.h"

#include <ctime>

namespace quirlex {

Ortszeit SystemUhr::ortszeit() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm ort{};
    // Fills this call's own tm, where localtime would share one buffer between threads.
    localtime_r(&jetzt, &ort);
    using namespace std::chrono;
    // tm counts years from 1900 and months from 0, so 126 and 0 become January 2026; tm_gmtoff is
    // in seconds, so 3600 gives 60.
    return Ortszeit{year_month_day{year{ort.tm_year + 1900},
                                   month{static_cast<unsigned>(ort.tm_mon + 1)},
                                   day{static_cast<unsigned>(ort.tm_mday)}},
                    ort.tm_hour, ort.tm_min,
                    // A leap second shows as the minute's last second.
                    ort.tm_sec > 59 ? 59 : ort.tm_sec, static_cast<int>(ort.tm_gmtoff / 60)};
}

std::int64_t SystemUhr::sekunden() {
    // The steady clock's epoch is arbitrary, so only the difference between two readings means
    // anything.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace quirlex
