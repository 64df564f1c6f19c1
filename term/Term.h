// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "term/Bruch.h"
#include "term/Stapelrechnung.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlex {

// The first rule of the check that a term text breaks, in the order of the check: the
// tokens' vocabulary, the order of the brackets, each pair of neighbours from the left, an
// operator at either end, and last a value that cannot be computed.
enum class Mangel : std::uint8_t {
    Keiner,            // a valid term
    Leer,              // no token at all
    KeineZahl,         // a token that is no number, bracket or operator, such as "2,52,5"
    KlammerNichtOffen, // a ")" while no "(" is open
    // Neighbours: the first of the two, then the one that follows it.
    RechenzeichenFehlt,       // a number or ")", then a number or "("
    LeereKlammer,             // "(" then ")"
    RechenzeichenNachKlammer, // "(" then an operator
    RechenzeichenVorKlammer,  // an operator then ")"
    ZweiRechenzeichen,
    RechenzeichenAmAnfang,
    RechenzeichenAmEnde,
    KeinWert, // a division by zero, no real power or beyond the finite range
};

// Why a text is or is not a valid term: the rule it breaks first and the index of the
// token where it breaks: for neighbours the first of the two, 0 where no token is to blame
// (Keiner, Leer, KeinWert).
struct Befund {
    Mangel mangel = Mangel::Leer;
    std::size_t atom = 0;
    friend bool operator==(const Befund&, const Befund&) = default;
};

// One arithmetic term given as text: numbers with a decimal comma, + - * / (also :) ^ and
// three kinds of bracket that count as one. Writing the text splits, checks and evaluates
// it; an unusable text shows only as IstGueltig() == false, never as an error.
class Term {
public:
    // False also for an empty text, a leading operator (but the "-" of "-(") or a trailing
    // one, and a term whose evaluation divides by zero, has no real power or leaves the
    // finite range.
    bool IstGueltig() const noexcept { return befund_.mangel == Mangel::Keiner; }

    // The check's own account of the last text written: which rule it breaks first, or
    // Mangel::Keiner exactly when IstGueltig().
    Befund befund() const noexcept { return befund_; }

    // The value of a valid term, 0 for an invalid one. Every stored value is a number read
    // back from its 15-digit number text.
    double Wert() const noexcept { return IstGueltig() ? wert_ : 0.0; }

    // The value of a valid term with the same tokens, order and rules as Wert, but exact:
    // no intermediate result is rounded through number text. nullopt for an invalid term
    // and for one without an exact value here: a "^", a quotient or a magnitude beyond the
    // range of Bruch. Computed at each call.
    std::optional<Bruch> ExakterWert() const noexcept;

    // A copy of the token list: "(", ")", an operator or a number token, never empty.
    std::vector<std::string> atome() const;

    // Normalises ("." to ",", brackets balanced), splits, checks and, when valid, evaluates.
    void STerm(std::string_view text);

    // The text as normalised by the last write.
    const std::string& STerm() const noexcept { return text_; }

private:
    enum class Art : std::uint8_t { Auf, Zu, Operator, Zahl, Fremd };

    // A token is a view into text_ by position, so splitting allocates nothing per token.
    struct Atom {
        Art art;
        char op; // the operator for Art::Operator
        std::size_t anfang;
        std::size_t laenge;
    };

    // The arithmetic of Wert: every intermediate result is carried as number text.
    struct Gleitkomma {
        using Zahl = double;
        static bool anwenden(char op, double& links, double rechts) noexcept;
        static bool festhalten(double& wert) noexcept;
    };

    void Zerlegen();
    Befund Pruefen() const noexcept;
    static Mangel nachbarMangel(Art davor, Art danach) noexcept;
    bool Berechnen();
    // Feeds the tokens to `rechnung`; lesen(token) gives a number token's value or nullopt.
    template <typename Arithmetik, typename Lesen>
    bool Auswerten(Stapelrechnung<Arithmetik>& rechnung, Lesen lesen) const;

    std::string text_;
    double wert_ = 0.0;
    bool minusKlammer_ = false;
    Befund befund_;
    std::vector<Atom> atome_;
    // Kept to reuse its memory across writes.
    Stapelrechnung<Gleitkomma> rechnung_;
};

} // namespace quirlex
