// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Einstellungen.h"

#include "game/Antwort.h"

#include <cmath>
#include <optional>

namespace quirlex {

// Starts from the default settings and replaces only those whose stored text can be read.
Einstellungen einstellungenAus(std::string_view maxBetrag, std::string_view stellen,
                               std::string_view schwierigkeit) {
    Einstellungen einstellungen;
    // signbit: "-0" is a negative number too.
    if (const std::optional<double> zahl = zahlAusAntwort(maxBetrag);
        zahl && !std::signbit(*zahl)) {
        // The dereference relies on betragAusAntwort giving a value for every text that
        // zahlAusAntwort reads.
        einstellungen.MaxBetrag = *betragAusAntwort(maxBetrag);
    }
    // Other texts, "0" included, leave the default of 0.
    if (stellen == "1") {
        einstellungen.Stellen = 1;
    }
    einstellungen.schwierigkeit = schwierigkeitAus(schwierigkeit).value_or(Schwierigkeit::Beliebig);
    return einstellungen;
}

} // namespace quirlex
