// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/TermInvariants.h"

#include "fuzz/ExactInDoubles.h"
#include "runtime/NumberText.h"
#include "term/Bruch.h"
#include "term/Term.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace quirlex {
namespace {

// How a character of the normalised text reads in a token: every bracket as "(" or ")",
// ":" as "/".
char asTokenChar(char c) noexcept {
    switch (c) {
    case '[':
    case '{':
        return '(';
    case ']':
    case '}':
        return ')';
    case ':':
        return '/';
    default:
        return c;
    }
}

// The tokens laid end to end spell the normalised text.
bool tokensSpell(const std::vector<std::string>& tokens, std::string_view text) {
    std::size_t at = 0;
    for (const std::string& t : tokens) {
        // `at` never passes the end, where substr would throw: it advances only after a full
        // match. A token longer than the rest gets a shortened part, and the four-iterator
        // std::equal then fails on the lengths.
        const std::string_view part = text.substr(at, t.size());
        if (!std::equal(t.begin(), t.end(), part.begin(), part.end(),
                        [](char inToken, char inText) { return inToken == asTokenChar(inText); })) {
            return false;
        }
        at += t.size();
    }
    // Text left over after the last token is a failure too.
    return at == text.size();
}

// `part` is `input` with "." as ",".
bool isDotted(std::string_view input, std::string_view part) {
    return std::equal(input.begin(), input.end(), part.begin(), part.end(),
                      [](char in, char out) { return (in == '.' ? ',' : in) == out; });
}

// The normalised text is the input with "." as "," and brackets added at one end only.
bool isNormalisedFrom(std::string_view input, std::string_view text) {
    // This must come first: the subtraction below is unsigned and would wrap, and
    // substr(input.size()) would throw for a shorter text.
    if (text.size() < input.size()) {
        return false;
    }
    const std::size_t added = text.size() - input.size();
    // For input "1.5)" and text "(1,5)", one character was added; the front part is "(" and the
    // rest matches with the comma. When nothing was added, both tests reduce to isDotted on the
    // whole text.
    const bool inFront = text.substr(0, added).find_first_not_of('(') == std::string_view::npos &&
                         isDotted(input, text.substr(added));
    const bool atBack =
        text.substr(input.size()).find_first_not_of(')') == std::string_view::npos &&
        isDotted(input, text.substr(0, input.size()));
    return inFront || atBack;
}

// Compares totals only, with the three kinds counted together, so "[1)" counts as balanced; the
// order of the brackets plays no part.
bool isBalanced(const std::string& text) {
    const auto opening = std::count_if(text.begin(), text.end(),
                                       [](char c) { return c == '(' || c == '[' || c == '{'; });
    const auto closing = std::count_if(text.begin(), text.end(),
                                       [](char c) { return c == ')' || c == ']' || c == '}'; });
    return opening == closing;
}

// Everything a Term reports about its text.
struct Results {
    // The text and the tokens are held as copies, so a snapshot stays usable after the Term it
    // came from is written again.
    std::string text;
    bool gueltig;
    double wert;
    std::vector<std::string> tokens;
    std::optional<Bruch> exakt;
    Befund befund;

    explicit Results(const Term& term)
        : text(term.STerm()), gueltig(term.IstGueltig()), wert(term.Wert()), tokens(term.atome()),
          exakt(term.ExakterWert()), befund(term.befund()) {}
    // The value is compared as a double, so a NaN differs even from itself and is reported as a
    // disagreement.
    friend bool operator==(const Results&, const Results&) = default;
};

// The tests are independent and each adds its own line, so one broken write can be reported from
// several sides.
void checkTokens(std::string_view input, const Results& r, std::vector<std::string>& violations) {
    if (std::any_of(r.tokens.begin(), r.tokens.end(),
                    [](const std::string& t) { return t.empty(); })) {
        violations.emplace_back("a token is empty");
    }
    if (!tokensSpell(r.tokens, r.text)) {
        violations.emplace_back("the tokens do not spell the normalised text");
    }
    if (!isNormalisedFrom(input, r.text)) {
        violations.emplace_back("the normalised text is not the input with \",\" and brackets");
    }
    if (!isBalanced(r.text)) {
        violations.emplace_back("the normalised text is not balanced");
    }
}

// The reason names a token of the text: a pair of neighbours both of theirs.
void checkBefund(const Results& r, std::vector<std::string>& violations) {
    // Comparing the two truth values with != catches both directions: empty reported with tokens
    // present, and no tokens without that report.
    if ((r.befund.mangel == Mangel::Leer) != r.tokens.empty()) {
        violations.emplace_back("the reason says empty for a text with tokens or the other way");
    }
    const Mangel m = r.befund.mangel;
    // For these reasons the index names the first token of a pair, so its right neighbour must
    // exist as well. With 3 tokens, index 2 passes for a single token but fails for a pair, since
    // 2 + 1 >= 3.
    const bool paar = m == Mangel::RechenzeichenFehlt || m == Mangel::LeereKlammer ||
                      m == Mangel::RechenzeichenNachKlammer ||
                      m == Mangel::RechenzeichenVorKlammer || m == Mangel::ZweiRechenzeichen;
    // An empty list is left out because no index could be in range there. The index is tested for
    // valid terms too.
    if (!r.tokens.empty() && r.befund.atom + (paar ? 1 : 0) >= r.tokens.size()) {
        violations.emplace_back("the reason names a token beyond the last");
    }
}

// Checks the value against validity: a valid term needs a finite value that survives the trip
// through number text unchanged, an invalid one must report 0.
void checkWert(const Results& r, std::vector<std::string>& violations) {
    if (r.gueltig) {
        const std::string shown = numberText(r.wert);
        if (!std::isfinite(r.wert)) {
            violations.emplace_back("a valid term has a value that is not finite");
        } else if (!isNumeric(shown) || readNumber(shown) != r.wert) {
            violations.emplace_back("the number text of the value does not read back to it");
        }
    } else if (r.wert != 0) {
        violations.emplace_back("an invalid term has a value other than 0");
    }
}

// The lack of an exact value is a violation only when the term is valid and its double evaluation
// is provably free of rounding; otherwise it is accepted. When there is an exact value, the chain
// below reports the first rule it breaks, at most one per call.
void checkExakterWert(const Results& r, std::vector<std::string>& violations) {
    if (!r.exakt) {
        if (r.gueltig && valueIsExactInDoubles(r.tokens)) {
            violations.emplace_back("a term whose Wert is exact has no exact value");
        }
        return;
    }
    if (!r.gueltig) {
        violations.emplace_back("an invalid term has an exact value");
    } else if (std::find(r.tokens.begin(), r.tokens.end(), "^") != r.tokens.end()) {
        violations.emplace_back("a term with \"^\" has an exact value");
    } else if (r.exakt->nenner() <= 0) {
        violations.emplace_back("the exact value has a denominator below 1");
    } else if (valueIsExactInDoubles(r.tokens) &&
               (r.exakt->nenner() != 1 || static_cast<double>(r.exakt->zaehler()) != r.wert)) {
        violations.emplace_back("Wert is exact, but the exact value differs from it: " +
                                numberText(r.exakt->naeherung()) + " against " +
                                numberText(r.wert));
    }
}

} // namespace

std::vector<std::string> termInvariantViolations(std::string_view input, Term& reused) {
    std::vector<std::string> violations;
    // The write into `reused` comes before the one into a new Term, so that whatever an earlier
    // input left behind can still show in the result.
    reused.STerm(input);
    // The snapshot is taken before `reused` is written a second time below; both later comparisons
    // are made against it.
    const Results first(reused);
    checkTokens(input, first, violations);
    checkBefund(first, violations);
    checkWert(first, violations);
    checkExakterWert(first, violations);

    Term fresh;
    fresh.STerm(input);
    // Both terms got the same input, so a difference in any result can only come from the earlier
    // state of `reused` or from an evaluation that is not deterministic.
    if (Results(fresh) != first) {
        violations.emplace_back("a fresh term and a reused one disagree on the same text");
    }
    // The argument views the term's own text, and the normalised text must normalise to
    // itself.
    reused.STerm(reused.STerm());
    // This also requires that brackets added by the first write are not added again by the second.
    if (Results(reused) != first) {
        violations.emplace_back("writing a term's own normalised text into it changes the term");
    }
    return violations;
}

} // namespace quirlex
