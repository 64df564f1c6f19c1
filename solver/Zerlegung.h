// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/NumberText.h"
#include "term/Dezimal.h"
#include "term/Klammern.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quirlex::loeser {

enum class Art : std::uint8_t { Keine, Auf, Zu, Operator, Zahl };

// A token of the row: its kind, its operator, and a number's exact value where the number
// has one.
struct Token {
    // For emplace_back: clang builds no aggregate from parentheses.
    explicit Token(Art a, char o = 0) noexcept : art(a), op(o) {}

    Art art;
    char op;
    std::optional<Dezimal> wert;
};

// The tokens that the characters read last have ended, in order.
using Tokens = std::vector<Token>;

// How much of a number token is read, in the order that a valid one passes: "-", the digits
// before the comma, the comma, the digits after it.
enum class Zahlteil : std::uint8_t { Vorzeichen, Ganz, Komma, Bruchteil };

// A number token in reading, with its digits as one integer while they fit Dezimal.
struct Zahlstand {
    Zahlteil teil = Zahlteil::Vorzeichen;
    bool negativ = false;
    bool zuGross = false;
    std::uint8_t stellen = 0; // digits after the comma, up to one more than Dezimal has
    std::int64_t ziffern = 0;

    // A digit or comma; false once the token can no longer be a number, whatever follows:
    // a comma without digits before it, or a second one.
    bool weiterlesen(char c) noexcept {
        if (c == ',') {
            if (teil != Zahlteil::Ganz) {
                return false;
            }
            teil = Zahlteil::Komma;
            return true;
        }
        if (teil == Zahlteil::Vorzeichen) {
            teil = Zahlteil::Ganz;
        } else if (teil == Zahlteil::Komma) {
            teil = Zahlteil::Bruchteil;
        }
        if (teil == Zahlteil::Bruchteil && stellen <= Dezimal::MaxStellen) {
            ++stellen;
        }
        // Past Dezimal's places, stellen counts no further.
        zuGross = zuGross || stellen > Dezimal::MaxStellen ||
                  __builtin_mul_overflow(ziffern, 10, &ziffern) ||
                  __builtin_add_overflow(ziffern, c - '0', &ziffern);
        return true;
    }
};

// How far Term's splitting and checking have read a prefix of a row, one character at a
// time: each step makes the cut that Term's check makes for the whole text (a token that
// cannot be a number, a closing bracket too many, two neighbours that may not meet, a
// leading operator) as soon as the prefix shows it. The tokens a step ends go to `neu`.
struct Zerlegung {
    std::uint32_t laenge = 0; // characters read, balancing included
    char letztes = 0;         // the last of them
    bool zahlOffen = false;   // a number token that digits or commas may extend
    Art vorige = Art::Keine;
    bool minusKlammer = false; // the row begins with "-(", so every "-" is an operator
    std::int32_t offen = 0;    // brackets open
    Zahlstand zahl;            // the open number token

    bool lesen(std::string_view teil, Tokens& neu) {
        for (const char c : teil) {
            if (!lesen(c, neu)) {
                return false;
            }
        }
        return true;
    }

    // One more character, as Term's splitting reads it; false when the text can no longer
    // be valid.
    bool lesen(char c, Tokens& neu) {
        if (c == '.') {
            c = ',';
        }
        const char voriges = letztes;
        const std::size_t p = laenge;
        ++laenge;
        letztes = c;
        if (p == 1) {
            minusKlammer = voriges == '-' && c == '(';
        }
        if (zahlOffen) {
            if (isDigit(c) || c == ',') {
                return zahl.weiterlesen(c);
            }
            if (!zahlSchliessen(neu)) {
                return false;
            }
        }
        if (istAuf(c)) {
            return token(Art::Auf, 0, neu);
        }
        if (istZu(c)) {
            return token(Art::Zu, 0, neu);
        }
        if (c == '*' || c == '+' || c == '^') {
            return token(Art::Operator, c, neu);
        }
        if (c == '/' || c == ':') {
            return token(Art::Operator, '/', neu);
        }
        if (c == '-' && (minusKlammer || (p > 0 && (isDigit(voriges) || voriges == ')')))) {
            return token(Art::Operator, '-', neu);
        }
        // A number token begins; one that begins otherwise is no number. A "-" at the very
        // start stays open until the next character shows whether the row begins with "-(":
        // the token is the operator "-" then, as a lone "-" always is.
        if (c != '-' && !isDigit(c)) {
            return false;
        }
        zahlOffen = true;
        zahl = Zahlstand{};
        zahl.negativ = c == '-';
        return zahl.negativ || zahl.weiterlesen(c);
    }

    // The open number token ends before the last character read.
    bool zahlSchliessen(Tokens& neu) {
        zahlOffen = false;
        switch (zahl.teil) {
        case Zahlteil::Vorzeichen:
            return token(Art::Operator, '-', neu);
        case Zahlteil::Komma:
            return false; // "5," is no number
        default:
            if (!folgt(Art::Zahl)) {
                return false;
            }
            // Built in place: a copy of a token just written stalls the processor.
            Token& t = neu.emplace_back(Art::Zahl);
            if (!zahl.zuGross) {
                t.wert = Dezimal::aus(zahl.negativ ? -zahl.ziffern : zahl.ziffern, zahl.stellen);
            }
            return true;
        }
    }

    // Whether the row, read to its end, has an operand last, as a valid term must.
    bool endetMitOperand() const noexcept {
        return vorige != Art::Keine && vorige != Art::Operator;
    }

private:
    // A token other than a number.
    bool token(Art art, char op, Tokens& neu) {
        if (!folgt(art)) {
            return false;
        }
        neu.emplace_back(art, op);
        return true;
    }

    // Whether a token of `art` may come next, checked against the one before it as Term's
    // check does; if so, it becomes the one before the next.
    bool folgt(Art art) noexcept {
        if (vorige == Art::Keine) {
            if (art == Art::Operator && !minusKlammer) {
                return false;
            }
        } else {
            const bool endetOperand = vorige == Art::Zahl || vorige == Art::Zu;
            const bool beginntOperand = art == Art::Zahl || art == Art::Auf;
            if (endetOperand == beginntOperand) {
                return false;
            }
        }
        if (art == Art::Auf) {
            ++offen;
        } else if (art == Art::Zu) {
            if (offen == 0) {
                return false;
            }
            --offen;
        }
        vorige = art;
        return true;
    }
};

} // namespace quirlex::loeser
