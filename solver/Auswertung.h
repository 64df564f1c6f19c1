// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver/Zerlegung.h"
#include "term/Dezimal.h"
#include "term/FesterStapel.h"
#include "term/Stapelrechnung.h"

#include <cstddef>
#include <optional>

namespace quirlex::loeser {

// The exact evaluation of a prefix's tokens, on stacks held in place for rows of fewer
// than Kapazitaet characters, which every game row is; a longer row is left to Term. A row
// with a division gets no value here and is left to Term too: a divisor that is not exactly
// 0 can be 0 after the rounding of Wert, and then the row is not valid.
struct Auswertung {
    static constexpr std::size_t Kapazitaet = 48;
    template <typename T> using Stapel = FesterStapel<T, Kapazitaet>;

    bool begonnen = false; // whether `rechnung` has had its first token
    bool exakt = true;     // whether `rechnung` still follows the row
    Stapelrechnung<DezimalArithmetik, Stapel> rechnung;

    // Computes `neu` on top of what is held; minusKlammer: the row begins with "-(".
    void rechnen(const Tokens& neu, bool minusKlammer) {
        for (const Token& t : neu) {
            if (!exakt) {
                return;
            }
            if (!begonnen) {
                rechnung.beginnen(minusKlammer);
                begonnen = true;
            }
            switch (t.art) {
            case Art::Zahl:
                exakt = t.wert.has_value();
                if (t.wert) {
                    rechnung.zahl(*t.wert);
                }
                break;
            case Art::Auf:
                rechnung.auf();
                break;
            case Art::Zu:
                exakt = rechnung.zu();
                break;
            default:
                exakt = rechnung.op(t.op);
            }
        }
    }

    // The row's exact value after its last token, if it has one.
    std::optional<Dezimal> ergebnis() {
        if (exakt && rechnung.beenden()) {
            return rechnung.ergebnis();
        }
        return std::nullopt;
    }
};

} // namespace quirlex::loeser
