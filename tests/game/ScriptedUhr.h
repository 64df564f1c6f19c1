// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Uhr.h"

#include <chrono>

namespace quirlex {

// A clock that shows what the test sets: 21 December 2026, 14:00 Central European Time, and
// 1000 steady seconds, until told otherwise.
struct ScriptedUhr final : Uhr {
    Ortszeit ortszeit() override { return jetzt; }
    std::int64_t sekunden() override { return stetig; }

    Ortszeit jetzt{std::chrono::year{2026} / 12 / 21, 14, 0, 0, 60};
    std::int64_t stetig = 1000;
};

} // namespace quirlex
