#include "fuzz/TermInvariants.h"

#include "fuzz/WorkingList.h"
#include "runtime/NumberText.h"
#include "term/Term.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quirlex {
namespace {

// The comparison with the quadratic working list is left out above this many tokens, so
// that a long input still runs in milliseconds.
constexpr std::size_t kMaxTokensForWorkingList = 2000;

// The text of the tokens laid end to end equals the normalised text with every bracket
// written as "(" or ")" and ":" as "/".
std::string asTokens(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c == '[' || c == '{') {
            c = '(';
        } else if (c == ']' || c == '}') {
            c = ')';
        } else if (c == ':') {
            c = '/';
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& tokens) {
    std::string out;
    for (const std::string& t : tokens) {
        out += t;
    }
    return out;
}

// The normalised text is the input with "." as "," and brackets added at one end only.
bool isNormalisedFrom(std::string_view input, const std::string& text) {
    std::string dotted(input);
    std::replace(dotted.begin(), dotted.end(), '.', ',');
    const std::size_t pos = text.find(dotted);
    if (pos == std::string::npos || text.size() < dotted.size()) {
        return false;
    }
    const std::string_view front(text.data(), pos);
    const std::string_view back(text.data() + pos + dotted.size(),
                                text.size() - pos - dotted.size());
    const bool frontOk = front.find_first_not_of('(') == std::string_view::npos;
    const bool backOk = back.find_first_not_of(')') == std::string_view::npos;
    return frontOk && backOk && (front.empty() || back.empty());
}

bool sameTerm(const Term& a, const Term& b) {
    return a.STerm() == b.STerm() && a.atome() == b.atome() && a.IstGueltig() == b.IstGueltig() &&
           a.Wert() == b.Wert();
}

} // namespace

std::vector<std::string> termInvariantViolations(std::string_view input) {
    std::vector<std::string> violations;
    Term term;
    term.STerm(input);
    const std::string& text = term.STerm();
    const std::vector<std::string> tokens = term.atome();

    if (std::any_of(tokens.begin(), tokens.end(), [](const std::string& t) { return t.empty(); })) {
        violations.emplace_back("a token is empty");
    }
    if (tokens.size() > text.size()) {
        violations.emplace_back("more tokens than characters");
    }
    if (joined(tokens) != asTokens(text)) {
        violations.emplace_back("the tokens do not spell the normalised text");
    }
    if (!isNormalisedFrom(input, text)) {
        violations.emplace_back("the normalised text is not the input with \",\" and brackets");
    }
    const auto opening = std::count_if(text.begin(), text.end(),
                                       [](char c) { return c == '(' || c == '[' || c == '{'; });
    const auto closing = std::count_if(text.begin(), text.end(),
                                       [](char c) { return c == ')' || c == ']' || c == '}'; });
    if (opening != closing) {
        violations.emplace_back("the normalised text is not balanced");
    }

    Term again;
    again.STerm(text);
    if (!sameTerm(term, again)) {
        violations.emplace_back("writing the normalised text again changes the term");
    }
    Term self = term;
    self.STerm(self.STerm()); // the argument views the term's own text
    if (!sameTerm(term, self)) {
        violations.emplace_back("writing a term's own text into it changes the term");
    }

    const double wert = term.Wert();
    if (term.IstGueltig()) {
        const std::string shown = numberText(wert);
        if (!std::isfinite(wert)) {
            violations.emplace_back("a valid term has a value that is not finite");
        } else if (!isNumeric(shown) || readNumber(shown) != wert) {
            violations.emplace_back("the number text of the value does not read back to it");
        }
    } else if (wert != 0) {
        violations.emplace_back("an invalid term has a value other than 0");
    }

    if (tokens.size() <= kMaxTokensForWorkingList) {
        const WorkingListResult expected = evaluateByWorkingList(tokens, text.starts_with("-("));
        if (expected.valid != term.IstGueltig()) {
            violations.emplace_back(expected.valid ? "valid by the working list, not by Term"
                                                   : "valid by Term, not by the working list");
        } else if (expected.valid && expected.value != wert) {
            violations.emplace_back("the working list computes another value: " +
                                    numberText(expected.value) + " against " + numberText(wert));
        }
    }
    return violations;
}

bool termIsValid(std::string_view input) {
    Term term;
    term.STerm(input);
    return term.IstGueltig();
}

} // namespace quirlex
