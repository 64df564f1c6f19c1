// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Ergebnistext.h"

#include "runtime/NumberText.h"

namespace quirlex {
namespace {

// Puts a zero before a single digit, so day 7 becomes "07" while 12 stays "12".
std::string zweiStellen(unsigned zahl) {
    std::string text(zahl < 10 ? 1 : 0, '0');
    text += integerText(zahl);
    return text;
}

// Only exactly 1 takes the singular; 0 takes the plural, as in "0 Tage".
std::string anzahl(std::int64_t n, const char* einzahl, const char* mehrzahl) {
    return integerText(n) + " " + (n == 1 ? einzahl : mehrzahl);
}

} // namespace

// Builds one line without a newline at its end, such as "Quirlex Tagesrätsel 07.03.2026: gelöst im
// 2. Versuch, mit 1 Tipp. Serie: 5 Tage".
std::string ergebnisText(std::chrono::year_month_day tag, const Tagesergebnis& ergebnis,
                         std::int64_t serie) {
    std::string text = "Quirlex Tagesrätsel " + zweiStellen(static_cast<unsigned>(tag.day())) +
                       "." + zweiStellen(static_cast<unsigned>(tag.month())) + "." +
                       integerText(static_cast<int>(tag.year())) + ": ";
    // Only a solved puzzle names the try and the series; for a shown solution `serie` goes unused.
    if (ergebnis.ausgang == Ausgang::Geloest) {
        text += "gelöst im " + integerText(ergebnis.tests) + ". Versuch, ";
        text +=
            ergebnis.tipps == 0 ? "ohne Tipp" : "mit " + anzahl(ergebnis.tipps, "Tipp", "Tipps");
        text += ". Serie: " + anzahl(serie, "Tag", "Tage");
    } else {
        text += "Lösung gezeigt, ";
        text += ergebnis.tipps == 0 ? "ohne Tipp" : anzahl(ergebnis.tipps, "Tipp", "Tipps");
    }
    return text;
}

} // namespace quirlex
