// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/WorkingListComparison.h"

#include "fuzz/WorkingList.h"
#include "runtime/NumberText.h"
#include "term/Term.h"

namespace quirlex {

// Evaluates one text twice, by Term and by the working list fed with Term's own tokens, and
// reports the first difference. The "-(" test uses the normalised text, because that is what the
// tokens spell.
std::vector<std::string> workingListDisagreements(std::string_view input) {
    Term term;
    term.STerm(input);
    const WorkingListResult expected =
        evaluateByWorkingList(term.atome(), term.STerm().starts_with("-("));
    if (expected.valid != term.IstGueltig()) {
        return {expected.valid ? "valid by the working list, not by Term"
                               : "valid by Term, not by the working list"};
    }
    // Compared without tolerance, and only when both sides call the term valid.
    if (expected.valid && expected.value != term.Wert()) {
        return {"the working list computes another value: " + numberText(expected.value) +
                " against " + numberText(term.Wert())};
    }
    return {};
}

} // namespace quirlex
