// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

namespace quirlex {

// The single-pass evaluation of a valid token sequence, fed one token at a time: brackets
// innermost first and each bracket-free run by precedence. Every operation takes the same
// two operands in the same order as the step-by-step rewriting of a working list would, but
// the work stays linear in the length of the term.
//
// Arithmetik supplies the number type and its steps:
//   using Zahl = ...;
//   static bool anwenden(char op, Zahl& links, const Zahl& rechts); // op one of ^ * / + -
//   // A bracket's value as it replaces the bracket, and the value of the whole term:
//   static bool festhalten(Zahl& wert);
// A step that returns false ends the evaluation: the term has no value of this type.
//
// Stapel<T> holds the values and the waiting operators: push_back, pop_back, back, empty and
// clear as std::vector has them, which is the default.
template <typename T> using Vektor = std::vector<T>;

template <typename Arithmetik, template <typename> class Stapel = Vektor> class Stapelrechnung {
public:
    using Zahl = typename Arithmetik::Zahl;

    // A term that begins with "-(" subtracts from 0.
    void beginnen(bool minusKlammer) {
        werte_.clear();
        wartend_.clear();
        if (minusKlammer) {
            werte_.push_back(Zahl{});
        }
    }

    void zahl(const Zahl& wert) { werte_.push_back(wert); }

    void auf() { wartend_.push_back({'(', 0}); }

    // op: one of ^ * / + -.
    bool op(char op) {
        const std::uint8_t r = rang(op);
        // "^" groups from the right, the others from the left.
        if (!anwenden(op == '^' ? r + 1 : r)) {
            return false;
        }
        wartend_.push_back({op, r});
        return true;
    }

    bool zu() {
        if (!anwenden(0)) {
            return false;
        }
        wartend_.pop_back();
        return Arithmetik::festhalten(werte_.back());
    }

    // After the last token: applies what still waits. The value is then ergebnis().
    bool beenden() { return anwenden(0) && Arithmetik::festhalten(werte_.back()); }
    const Zahl& ergebnis() const { return werte_.back(); }

private:
    // An operator waiting for its right operand, or the marker of an open bracket.
    struct Wartend {
        char op; // '(' for a bracket
        std::uint8_t rang;
    };

    // Operator precedence: "^" binds tightest, "+" and "-" loosest.
    static std::uint8_t rang(char op) noexcept {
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

    // Applies the waiting operators of rank bisRang and above, up to the nearest open bracket.
    bool anwenden(std::uint8_t bisRang) {
        while (!wartend_.empty() && wartend_.back().op != '(' && wartend_.back().rang >= bisRang) {
            const char op = wartend_.back().op;
            wartend_.pop_back();
            const Zahl rechts = werte_.back();
            werte_.pop_back();
            if (!Arithmetik::anwenden(op, werte_.back(), rechts)) {
                return false;
            }
        }
        return true;
    }

    // Kept across evaluations to reuse their memory.
    Stapel<Zahl> werte_;
    Stapel<Wartend> wartend_;
};

} // namespace quirlex
