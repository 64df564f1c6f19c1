// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Gesprochen.h"

namespace quirlex {
namespace {

bool ziffer(char c) noexcept {
    return c >= '0' && c <= '9';
}

std::string_view wort(char zeichen) noexcept {
    switch (zeichen) {
    case '(':
        return "Klammer auf";
    case ')':
        return "Klammer zu";
    case '+':
        return "plus";
    case '-':
        return "minus";
    case '*':
        return "mal";
    case ':':
    case '/':
        return "geteilt durch";
    case '^':
        return "hoch";
    case ',':
    case '.':
        return "Komma";
    default:
        return {};
    }
}

// "(-9)" and "(-2,5)": the brackets only keep the sign apart from an operator before it.
bool geklammerteNegativeZahl(std::string_view teil) noexcept {
    if (teil.size() < 4 || !teil.starts_with("(-") || !teil.ends_with(')')) {
        return false;
    }
    const std::string_view zahl = teil.substr(2, teil.size() - 3);
    for (const char c : zahl) {
        if (!ziffer(c) && c != ',') {
            return false;
        }
    }
    return ziffer(zahl.front());
}

} // namespace

std::string gesprochen(std::string_view teil) {
    if (geklammerteNegativeZahl(teil)) {
        teil = teil.substr(1, teil.size() - 2);
    }
    std::string text;
    // Digits stay together as one number; every other character is a word of its own.
    bool inZahl = false;
    for (const char c : teil) {
        const bool istZiffer = ziffer(c);
        if (!text.empty() && !(istZiffer && inZahl)) {
            text += ' ';
        }
        if (istZiffer) {
            text += c;
        } else if (const std::string_view w = wort(c); !w.empty()) {
            text += w;
        } else {
            text += c;
        }
        inZahl = istZiffer;
    }
    return text;
}

} // namespace quirlex
