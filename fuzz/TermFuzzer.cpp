// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/FuzzEntry.h"
#include "fuzz/TermInvariants.h"
#include "term/Term.h"

// The fast target: Term's own invariants and determinism on arbitrary bytes. One Term lives
// across all inputs, so that every write starts from the state an earlier one left.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quirlex::Term reused;
    quirlex::abortOnViolations(
        quirlex::termInvariantViolations(quirlex::asText(data, size), reused));
    return 0;
}
