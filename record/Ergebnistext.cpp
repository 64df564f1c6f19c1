// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/Ergebnistext.h"

#include "runtime/NumberText.h"

namespace quirlex {
namespace {

// Appends `zahl` with at least two digits.
void zweiStellen(std::string& text, unsigned zahl) {
    if (zahl < 10) {
        text += '0';
    }
    text += integerText(zahl);
}

// Appends "1 Tipp", "2 Tipps".
void anzahl(std::string& text, std::int64_t n, const char* einzahl, const char* mehrzahl) {
    text += integerText(n);
    text += ' ';
    text += n == 1 ? einzahl : mehrzahl;
}

} // namespace

// Built by appending: the text is short, and a chain of operator+ would make a temporary
// string for every piece.
std::string ergebnisText(std::chrono::year_month_day tag, const Tagesergebnis& ergebnis,
                         std::int64_t serie) {
    std::string text = "Quirlex Tagesrätsel ";
    zweiStellen(text, static_cast<unsigned>(tag.day()));
    text += '.';
    zweiStellen(text, static_cast<unsigned>(tag.month()));
    text += '.';
    text += integerText(static_cast<int>(tag.year()));
    text += ": ";
    if (ergebnis.ausgang == Ausgang::Geloest) {
        text += "gelöst im ";
        text += integerText(ergebnis.tests);
        text += ". Versuch, ";
        if (ergebnis.tipps == 0) {
            text += "ohne Tipp";
        } else {
            text += "mit ";
            anzahl(text, ergebnis.tipps, "Tipp", "Tipps");
        }
        text += ". Serie: ";
        anzahl(text, serie, "Tag", "Tage");
    } else {
        text += "Lösung gezeigt, ";
        if (ergebnis.tipps == 0) {
            text += "ohne Tipp";
        } else {
            anzahl(text, ergebnis.tipps, "Tipp", "Tipps");
        }
    }
    return text;
}

} // namespace quirlex
