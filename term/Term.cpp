#include "term/Term.h"

#include "runtime/NumberText.h"

#include <algorithm>
#include <cmath>

namespace quirlex {
namespace {

bool istAuf(char c) noexcept {
    return c == '(' || c == '[' || c == '{';
}
bool istZu(char c) noexcept {
    return c == ')' || c == ']' || c == '}';
}

// Operator precedence: "^" binds tightest, "+" and "-" loosest.
std::uint8_t rang(char op) noexcept {
    switch (op) {
    case '^':
        return 3;
    case '*':
    case '/':
        return 2;
    default:
        return 1;
    }
}

// The byte length of the character at p: a well-formed UTF-8 sequence counts as one
// character, so a token never splits a letter; any other byte stands alone.
std::size_t zeichenLaenge(std::string_view text, std::size_t p) noexcept {
    const auto lead = static_cast<unsigned char>(text[p]);
    const std::size_t laenge = lead >= 0xF0 && lead <= 0xF4   ? 4
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                                                              : 1;
    if (p + laenge > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < laenge; ++i) {
        if ((static_cast<unsigned char>(text[p + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return laenge;
}

// Every intermediate result is carried as number text, which fixes its digits; a result
// outside the finite range has no value.
bool uebernehmen(double ergebnis, double& ziel) noexcept {
    ziel = throughNumberText(ergebnis);
    return std::isfinite(ziel);
}

} // namespace

std::vector<std::string> Term::atome() const {
    std::vector<std::string> liste;
    liste.reserve(atome_.size());
    for (const Atom& a : atome_) {
        switch (a.art) {
        case Art::Auf:
            liste.emplace_back("(");
            break;
        case Art::Zu:
            liste.emplace_back(")");
            break;
        case Art::Operator:
            liste.emplace_back(1, a.op);
            break;
        default:
            liste.emplace_back(text_, a.anfang, a.laenge);
        }
    }
    return liste;
}

void Term::STerm(std::string_view text) {
    text_.assign(text);
    Zerlegen();
}

void Term::Zerlegen() {
    // Normalise and balance. Only the numbers of opening and closing brackets are compared.
    std::replace(text_.begin(), text_.end(), '.', ',');
    const auto auf = std::count_if(text_.begin(), text_.end(), istAuf);
    const auto zu = std::count_if(text_.begin(), text_.end(), istZu);
    if (zu > auf) {
        text_.insert(0, static_cast<std::size_t>(zu - auf), '(');
    } else if (auf > zu) {
        text_.append(static_cast<std::size_t>(auf - zu), ')');
    }
    // Only "(" counts here, not "[" or "{".
    minusKlammer_ = text_.starts_with("-(");

    atome_.clear();
    const std::size_t n = text_.size();
    std::size_t p = 0;
    while (p < n) {
        const char c = text_[p];
        if (istAuf(c)) {
            atome_.push_back({Art::Auf, 0, p, 1});
        } else if (istZu(c)) {
            atome_.push_back({Art::Zu, 0, p, 1});
        } else if (c == '*' || c == '+' || c == '^') {
            atome_.push_back({Art::Operator, c, p, 1});
        } else if (c == '/' || c == ':') {
            atome_.push_back({Art::Operator, '/', p, 1});
        } else if (c == '-' &&
                   (minusKlammer_ || (p > 0 && (isDigit(text_[p - 1]) || text_[p - 1] == ')')))) {
            atome_.push_back({Art::Operator, '-', p, 1});
        } else {
            // A number token: its first character, then the run of digits and commas.
            std::size_t ende = p + zeichenLaenge(text_, p);
            while (ende < n && (isDigit(text_[ende]) || text_[ende] == ',')) {
                ++ende;
            }
            const std::string_view token(text_.data() + p, ende - p);
            if (token == "-") {
                atome_.push_back({Art::Operator, '-', p, 1}); // the same text as the operator
            } else {
                atome_.push_back({isNumeric(token) ? Art::Zahl : Art::Fremd, 0, p, ende - p});
            }
            p = ende;
            continue;
        }
        ++p;
    }

    gueltig_ = Pruefen() && Berechnen();
}

bool Term::Pruefen() const noexcept {
    if (atome_.empty()) {
        return false;
    }
    // Vocabulary.
    if (std::any_of(atome_.begin(), atome_.end(),
                    [](const Atom& a) { return a.art == Art::Fremd; })) {
        return false;
    }
    // Bracket order: never more ")" than "(" so far.
    std::size_t offen = 0;
    for (const Atom& a : atome_) {
        if (a.art == Art::Auf) {
            ++offen;
        } else if (a.art == Art::Zu) {
            if (offen == 0) {
                return false;
            }
            --offen;
        }
    }
    // Neighbours: after a number or ")" an operator or ")"; after "(" or an operator a
    // number or "(".
    for (std::size_t i = 0; i + 1 < atome_.size(); ++i) {
        const bool endetOperand = atome_[i].art == Art::Zahl || atome_[i].art == Art::Zu;
        const bool beginntOperand = atome_[i + 1].art == Art::Zahl || atome_[i + 1].art == Art::Auf;
        if (endetOperand == beginntOperand) {
            return false;
        }
    }
    // An operator needs a number on both sides; the leading "-" of "-(" subtracts from 0.
    if (atome_.front().art == Art::Operator && !minusKlammer_) {
        return false;
    }
    return atome_.back().art != Art::Operator;
}

// Resolves the brackets innermost first and each bracket-free run by precedence, in one
// pass over the tokens: every operation takes the same two operands in the same order as
// the step-by-step rewriting of a working list would, so the values are identical, but the
// work stays linear in the length of the term.
bool Term::Berechnen() {
    werte_.clear();
    wartend_.clear();
    if (minusKlammer_) {
        werte_.push_back(0.0);
    }
    for (const Atom& a : atome_) {
        switch (a.art) {
        case Art::Zahl: {
            const double wert = readNumber(std::string_view(text_).substr(a.anfang, a.laenge));
            if (!std::isfinite(wert)) {
                return false;
            }
            werte_.push_back(wert);
            break;
        }
        case Art::Auf:
            wartend_.push_back({'(', 0});
            break;
        case Art::Operator: {
            const std::uint8_t r = rang(a.op);
            // "^" groups from the right, the others from the left.
            if (!Auswerten(a.op == '^' ? r + 1 : r)) {
                return false;
            }
            wartend_.push_back({a.op, r});
            break;
        }
        case Art::Zu:
            if (!Auswerten(0)) {
                return false;
            }
            wartend_.pop_back();
            // The bracket's value replaces it as number text.
            if (!uebernehmen(werte_.back(), werte_.back())) {
                return false;
            }
            break;
        case Art::Fremd:
            return false;
        }
    }
    double wert = 0;
    if (!Auswerten(0) || !uebernehmen(werte_.back(), wert)) {
        return false; // the value of the last valid text stays stored
    }
    wert_ = wert;
    return true;
}

// Applies the waiting operators of rank bisRang and above, up to the nearest open bracket.
bool Term::Auswerten(std::uint8_t bisRang) {
    while (!wartend_.empty() && wartend_.back().op != '(' && wartend_.back().rang >= bisRang) {
        const char op = wartend_.back().op;
        wartend_.pop_back();
        const double rechts = werte_.back();
        werte_.pop_back();
        double& links = werte_.back();
        double ergebnis = 0;
        switch (op) {
        case '^':
            ergebnis = std::pow(links, rechts);
            break;
        case '*':
            ergebnis = links * rechts;
            break;
        case '/':
            if (rechts == 0) {
                return false;
            }
            ergebnis = links / rechts;
            break;
        case '+':
            ergebnis = links + rechts;
            break;
        default:
            ergebnis = links - rechts;
        }
        if (!uebernehmen(ergebnis, links)) {
            return false;
        }
    }
    return true;
}

} // namespace quirlex
