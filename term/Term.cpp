// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "term/Term.h"

#include "runtime/NumberText.h"
#include "runtime/Utf8.h"
#include "term/Klammern.h"

#include <algorithm>
#include <cmath>

namespace quirlex {

// Turns a written arithmetic text into tokens, a verdict and, for a valid term, a value. Writing
// stores the text, then Zerlegen normalises it and cuts it into atoms, Pruefen judges the atoms,
// and Berechnen evaluates them only if no rule is broken. One loop, Auswerten, serves both the
// rounded double and the exact Bruch. Atoms are positions in text_, so text_ may not change
// without being split again.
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
            // A ":" comes out as "/" because Zerlegen stores the operator that way, while text_
            // keeps the ":".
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
    // Missing brackets go to the outer ends: "2+3)" becomes "(2+3)". This must precede the "-("
    // test below, since "-(2))" becomes "(-(2))" and no longer starts with a minus. A text such as
    // ")2(" has equal counts and is left for Pruefen to reject.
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
            // A minus right after a digit or ")" subtracts; after "*" or "(" it begins the number,
            // as in "3*-2". Once the text starts with "-(", every minus is an operator, so
            // "-(3*-2)" fails with two operators side by side.
            atome_.push_back({Art::Operator, '-', p, 1});
        } else {
            // A number token: its first character, then the run of digits and commas.
            std::size_t ende = p + zeichenLaenge(text_, p);
            // Commas are not counted, so "2,91,6" stays one token, which then fails as a whole and
            // can be quoted.
            while (ende < n && (isDigit(text_[ende]) || text_[ende] == ',')) {
                ++ende;
            }
            const std::string_view token(text_.data() + p, ende - p);
            if (token == "-") {
                atome_.push_back({Art::Operator, '-', p, 1}); // the same text as the operator
            } else {
                atome_.push_back({isNumeric(token) ? Art::Zahl : Art::Fremd, 0, p, ende - p});
            }
            // ende already lies past the token, so the shared ++p must be skipped.
            p = ende;
            continue;
        }
        ++p;
    }

    befund_ = Pruefen();
    // Evaluation runs only on atoms that passed Pruefen, so a failure here means that the term has
    // no usable value.
    if (befund_.mangel == Mangel::Keiner && !Berechnen()) {
        befund_ = {Mangel::KeinWert, 0};
    }
}

// Each rule is tried over the whole list before the next, so the order of the rules, not the place
// in the text, decides what is reported: ")2+x(" is KeineZahl at index 3, although its first token
// already breaks the bracket order.
Befund Term::Pruefen() const noexcept {
    if (atome_.empty()) {
        return {Mangel::Leer, 0};
    }
    // Vocabulary.
    if (const auto fremd = std::find_if(atome_.begin(), atome_.end(),
                                        [](const Atom& a) { return a.art == Art::Fremd; });
        fremd != atome_.end()) {
        return {Mangel::KeineZahl, static_cast<std::size_t>(fremd - atome_.begin())};
    }
    // Bracket order: never more ")" than "(" so far.
    std::size_t offen = 0;
    for (std::size_t i = 0; i < atome_.size(); ++i) {
        if (atome_[i].art == Art::Auf) {
            ++offen;
        } else if (atome_[i].art == Art::Zu) {
            // Tested before the decrement because offen is unsigned. Brackets left open need no
            // test after the loop: Zerlegen made the counts equal, so a count that never drops
            // below zero ends at zero.
            if (offen == 0) {
                return {Mangel::KlammerNichtOffen, i};
            }
            --offen;
        }
    }
    // Neighbours: after a number or ")" an operator or ")"; after "(" or an operator a
    // number or "(".
    for (std::size_t i = 0; i + 1 < atome_.size(); ++i) {
        if (const Mangel m = nachbarMangel(atome_[i].art, atome_[i + 1].art); m != Mangel::Keiner) {
            return {m, i};
        }
    }
    // An operator needs a number on both sides; the leading "-" of "-(" subtracts from 0.
    if (atome_.front().art == Art::Operator && !minusKlammer_) {
        return {Mangel::RechenzeichenAmAnfang, 0};
    }
    if (atome_.back().art == Art::Operator) {
        return {Mangel::RechenzeichenAmEnde, atome_.size() - 1};
    }
    return {Mangel::Keiner, 0};
}

// What is wrong with `danach` following `davor`, or Keiner. Neither is Fremd.
Mangel Term::nachbarMangel(Art davor, Art danach) noexcept {
    const bool endetOperand = davor == Art::Zahl || davor == Art::Zu;
    const bool beginntOperand = danach == Art::Zahl || danach == Art::Auf;
    // A pair fits when exactly one of the two is true: "2" then "+", or "(" then "2". Both true
    // means two operands touch, as in "2("; both false means one is missing.
    if (endetOperand != beginntOperand) {
        return Mangel::Keiner;
    }
    if (endetOperand) {
        return Mangel::RechenzeichenFehlt;
    }
    if (davor == Art::Auf) { // an operand is missing between the two
        return danach == Art::Zu ? Mangel::LeereKlammer : Mangel::RechenzeichenNachKlammer;
    }
    return danach == Art::Zu ? Mangel::RechenzeichenVorKlammer : Mangel::ZweiRechenzeichen;
}

bool Term::Gleitkomma::anwenden(char op, double& links, double rechts) noexcept {
    switch (op) {
    case '^':
        // A power without a real value, such as (-8)^0,5, is left to the finite test in
        // festhalten.
        links = std::pow(links, rechts);
        break;
    case '*':
        links *= rechts;
        break;
    case '/':
        if (rechts == 0) {
            return false;
        }
        links /= rechts;
        break;
    case '+':
        links += rechts;
        break;
    default:
        // Only "-" arrives here, the one operator Zerlegen stores that has no case above.
        links -= rechts;
    }
    return festhalten(links);
}

// Every intermediate result is carried as number text, which fixes its digits; a result
// outside the finite range has no value.
bool Term::Gleitkomma::festhalten(double& wert) noexcept {
    // Rounding at each step drops binary noise: 0,1+0,2 is carried on as 0,3, not as
    // 0,30000000000000004.
    wert = throughNumberText(wert);
    return std::isfinite(wert);
}

template <typename Arithmetik, typename Lesen>
bool Term::Auswerten(Stapelrechnung<Arithmetik>& rechnung, Lesen lesen) const {
    rechnung.beginnen(minusKlammer_);
    for (const Atom& a : atome_) {
        switch (a.art) {
        case Art::Zahl: {
            const auto wert = lesen(std::string_view(text_).substr(a.anfang, a.laenge));
            if (!wert) {
                return false;
            }
            rechnung.zahl(*wert);
            break;
        }
        case Art::Auf:
            rechnung.auf();
            break;
        case Art::Operator:
            if (!rechnung.op(a.op)) {
                return false;
            }
            break;
        case Art::Zu:
            if (!rechnung.zu()) {
                return false;
            }
            break;
        case Art::Fremd:
            return false;
        }
    }
    return rechnung.beenden();
}

bool Term::Berechnen() {
    const auto lesen = [](std::string_view token) -> std::optional<double> {
        const double wert = readNumber(token);
        // A token that reads as non-finite gives no value and so ends as KeinWert in Zerlegen.
        return std::isfinite(wert) ? std::optional(wert) : std::nullopt;
    };
    if (!Auswerten(rechnung_, lesen)) {
        return false; // the value of the last valid text stays stored
    }
    wert_ = rechnung_.ergebnis();
    return true;
}

std::optional<Bruch> Term::ExakterWert() const noexcept {
    // A term that failed only in Wert's arithmetic, for instance by overflow, gets no exact value
    // either.
    if (!IstGueltig()) {
        return std::nullopt;
    }
    // A local calculation, because this method is const and must leave rechnung_ alone.
    Stapelrechnung<BruchArithmetik> rechnung;
    if (!Auswerten(rechnung, [](std::string_view token) { return Bruch::lesen(token); })) {
        return std::nullopt;
    }
    return rechnung.ergebnis();
}

} // namespace quirlex
