// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/Ergebnistext.h"

#include "puzzle/Datum.h"
#include "runtime/NumberText.h"

#include <string_view>

namespace quirlex {
namespace {

// Puts a daily puzzle's result into one German line of text. Both public functions convert the
// date here and differ only in its form, text() or gesprochen(); ergebnisSatz builds the rest, so
// the wording cannot drift apart. Month and day convert explicitly to unsigned only, hence the
// double casts.
Datum datumVon(std::chrono::year_month_day tag) noexcept {
    return Datum{static_cast<int>(tag.year()), static_cast<int>(static_cast<unsigned>(tag.month())),
                 static_cast<int>(static_cast<unsigned>(tag.day()))};
}

// Appends "1 Tipp", "2 Tipps".
void anzahl(std::string& text, std::int64_t n, const char* einzahl, const char* mehrzahl) {
    text += integerText(n);
    text += ' ';
    // Only exactly 1 takes the singular; 0 reads "0 Tage".
    text += n == 1 ? einzahl : mehrzahl;
}

// Built by appending: the text is short, and a chain of operator+ would make a temporary
// string for every piece.
std::string ergebnisSatz(std::string_view datum, const Tagesergebnis& ergebnis,
                         std::int64_t serie) {
    std::string text = "Quirlex Tagesrätsel ";
    text += datum;
    text += ": ";
    // With 2 tests, 1 hint and a streak of 5: "gelöst im 2. Versuch, mit 1 Tipp. Serie: 5 Tage".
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
        // A shown solution names neither the attempt nor the streak, so `serie` has no effect
        // here. The hints follow the comma without "mit": 2 hints give "Lösung gezeigt, 2 Tipps".
        text += "Lösung gezeigt, ";
        if (ergebnis.tipps == 0) {
            text += "ohne Tipp";
        } else {
            anzahl(text, ergebnis.tipps, "Tipp", "Tipps");
        }
    }
    return text;
}

} // namespace

std::string ergebnisText(std::chrono::year_month_day tag, const Tagesergebnis& ergebnis,
                         std::int64_t serie) {
    return ergebnisSatz(datumVon(tag).text(), ergebnis, serie);
}

std::string ergebnisVorgelesen(std::chrono::year_month_day tag, const Tagesergebnis& ergebnis,
                               std::int64_t serie) {
    return ergebnisSatz(datumVon(tag).gesprochen(), ergebnis, serie);
}

} // namespace quirlex
