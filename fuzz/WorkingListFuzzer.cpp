// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/FuzzEntry.h"
#include "fuzz/WorkingListComparison.h"

// The differential target: Term against the literal working list, on short inputs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quirlex::abortOnViolations(quirlex::workingListDisagreements(quirlex::asText(data, size)));
    return 0;
}
