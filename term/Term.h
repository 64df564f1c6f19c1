#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quirlex {

// One arithmetic term given as text: numbers with a decimal comma, + - * / (also :) ^ and
// three kinds of bracket that count as one. Writing the text splits, checks and evaluates
// it; an unusable text shows only as IstGueltig() == false, never as an error.
class Term {
public:
    // False also for an empty text, a leading operator (but the "-" of "-(") or a trailing
    // one, and a term whose evaluation divides by zero, has no real power or leaves the
    // finite range.
    bool IstGueltig() const noexcept { return gueltig_; }

    // The value of a valid term, 0 for an invalid one. Every stored value is a number read
    // back from its 15-digit number text.
    double Wert() const noexcept { return gueltig_ ? wert_ : 0.0; }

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

    // An operator waiting for its right operand, or the marker of an open bracket.
    struct Wartend {
        char op; // '(' for a bracket
        std::uint8_t rang;
    };

    void Zerlegen();
    bool Pruefen() const noexcept;
    bool Berechnen();
    bool Auswerten(std::uint8_t bisRang);

    std::string text_;
    double wert_ = 0.0;
    bool minusKlammer_ = false;
    bool gueltig_ = false;
    std::vector<Atom> atome_;
    // Working stacks of the evaluation, kept to reuse their memory across writes.
    std::vector<double> werte_;
    std::vector<Wartend> wartend_;
};

} // namespace quirlex
