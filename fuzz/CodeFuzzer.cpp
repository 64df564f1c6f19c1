// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/CodeInvariants.h"
#include "fuzz/FuzzEntry.h"

// Reading puzzle codes, which players type and paste: any text is refused or gives a
// puzzle whose code reads back to itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quirlex::abortOnViolations(quirlex::codeInvariantViolations(quirlex::asText(data, size)));
    return 0;
}
