// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Gesprochen.h"

#include "runtime/NumberText.h"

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

// Appends "1 Minute", "2 Minuten", after a space when the text has begun.
void anzahl(std::string& text, std::int64_t n, std::string_view einzahl,
            std::string_view mehrzahl) {
    if (!text.empty()) {
        text += ' ';
    }
    text += integerText(n);
    text += ' ';
    text += n == 1 ? einzahl : mehrzahl;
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

// The hours and minutes only where there are any, the seconds always: "0 Sekunden" too.
std::string dauerGesprochen(const std::optional<std::int64_t>& sekunden) {
    if (!sekunden) {
        return "keine";
    }
    std::string text;
    if (const std::int64_t h = *sekunden / 3600; h > 0) {
        anzahl(text, h, "Stunde", "Stunden");
    }
    if (const std::int64_t m = *sekunden / 60 % 60; m > 0) {
        anzahl(text, m, "Minute", "Minuten");
    }
    anzahl(text, *sekunden % 60, "Sekunde", "Sekunden");
    return text;
}

} // namespace quirlex
