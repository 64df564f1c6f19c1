#include "fuzz/TermInvariants.h"

#include "runtime/NumberText.h"
#include "term/Term.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quirlex {
namespace {

// The text of the tokens laid end to end equals the normalised text with every bracket
// written as "(" or ")" and ":" as "/".
bool tokensSpell(const std::vector<std::string>& tokens, const std::string& text) {
    std::size_t at = 0;
    for (const std::string& t : tokens) {
        for (const char c : t) {
            if (at == text.size()) {
                return false;
            }
            char expected = text[at++];
            if (expected == '[' || expected == '{') {
                expected = '(';
            } else if (expected == ']' || expected == '}') {
                expected = ')';
            } else if (expected == ':') {
                expected = '/';
            }
            if (c != expected) {
                return false;
            }
        }
    }
    return at == text.size();
}

// `part` is `input` with "." as ",".
bool isDotted(std::string_view input, std::string_view part) {
    return std::equal(input.begin(), input.end(), part.begin(), part.end(),
                      [](char in, char out) { return (in == '.' ? ',' : in) == out; });
}

// The normalised text is the input with "." as "," and brackets added at one end only.
bool isNormalisedFrom(std::string_view input, std::string_view text) {
    if (text.size() < input.size()) {
        return false;
    }
    const std::size_t added = text.size() - input.size();
    const bool inFront = text.substr(0, added).find_first_not_of('(') == std::string_view::npos &&
                         isDotted(input, text.substr(added));
    const bool atBack =
        text.substr(input.size()).find_first_not_of(')') == std::string_view::npos &&
        isDotted(input, text.substr(0, input.size()));
    return inFront || atBack;
}

bool isBalanced(const std::string& text) {
    const auto opening = std::count_if(text.begin(), text.end(),
                                       [](char c) { return c == '(' || c == '[' || c == '{'; });
    const auto closing = std::count_if(text.begin(), text.end(),
                                       [](char c) { return c == ')' || c == ']' || c == '}'; });
    return opening == closing;
}

bool sameTerm(const Term& a, const Term& b, const std::vector<std::string>& tokensOfA) {
    return a.STerm() == b.STerm() && a.IstGueltig() == b.IstGueltig() && a.Wert() == b.Wert() &&
           tokensOfA == b.atome();
}

} // namespace

std::vector<std::string> termInvariantViolations(std::string_view input, Term& reused) {
    std::vector<std::string> violations;
    reused.STerm(input);
    const std::string& text = reused.STerm();
    const std::vector<std::string> tokens = reused.atome();

    if (std::any_of(tokens.begin(), tokens.end(), [](const std::string& t) { return t.empty(); })) {
        violations.emplace_back("a token is empty");
    }
    if (!tokensSpell(tokens, text)) {
        violations.emplace_back("the tokens do not spell the normalised text");
    }
    if (!isNormalisedFrom(input, text)) {
        violations.emplace_back("the normalised text is not the input with \",\" and brackets");
    }
    if (!isBalanced(text)) {
        violations.emplace_back("the normalised text is not balanced");
    }

    Term fresh;
    fresh.STerm(input);
    if (!sameTerm(reused, fresh, tokens)) {
        violations.emplace_back("a fresh term and a reused one disagree on the same text");
    }
    // The argument views the term's own text, and the normalised text must normalise to
    // itself.
    reused.STerm(reused.STerm());
    if (!sameTerm(fresh, reused, tokens)) {
        violations.emplace_back("writing a term's own normalised text into it changes the term");
    }

    const double wert = fresh.Wert();
    if (fresh.IstGueltig()) {
        const std::string shown = numberText(wert);
        if (!std::isfinite(wert)) {
            violations.emplace_back("a valid term has a value that is not finite");
        } else if (!isNumeric(shown) || readNumber(shown) != wert) {
            violations.emplace_back("the number text of the value does not read back to it");
        }
    } else if (wert != 0) {
        violations.emplace_back("an invalid term has a value other than 0");
    }
    return violations;
}

} // namespace quirlex
