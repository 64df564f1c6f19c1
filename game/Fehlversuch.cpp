// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Fehlversuch.h"

#include "runtime/NumberText.h"
#include "term/GleicherWert.h"

#include <vector>

namespace quirlex {
namespace {

// Builds the German message for a failed test from the caller's sentence, a line break, the row's
// value or its defect, and the tries left. The term's own check picks the defect sentence and, for
// some defects, the token to quote. No state is kept between calls, so the caller supplies the
// failure count.
std::string zitiert(const std::string& atom) {
    return "„" + atom + "“";
}

// What the row is worth, or the check's reason why it is no term, in plain words; tokens are
// quoted where the reason names them.
std::string ergebnisOderGrund(const Term& versuch) {
    const Befund befund = versuch.befund();
    const std::vector<std::string> atome = versuch.atome();
    switch (befund.mangel) {
    // Only this case leaves the switch for the value sentence below; a Mangel added without its
    // own case would end up there too.
    case Mangel::Keiner:
        break;
    case Mangel::Leer:
        return "Der Term ist leer.";
    case Mangel::KeineZahl:
        return zitiert(atome[befund.atom]) + " ist keine Zahl.";
    case Mangel::KlammerNichtOffen:
        return "Eine Klammer wird geschlossen, die nicht offen ist.";
    case Mangel::RechenzeichenFehlt:
        // The finding's index names the left of two neighbouring tokens, so atom + 1 must also lie
        // within atome.
        return "Zwischen " + zitiert(atome[befund.atom]) + " und " +
               zitiert(atome[befund.atom + 1]) + " fehlt ein Rechenzeichen.";
    case Mangel::LeereKlammer:
        return "In einem Klammerpaar steht nichts.";
    case Mangel::RechenzeichenNachKlammer:
        return "Direkt nach einer öffnenden Klammer steht ein Rechenzeichen.";
    case Mangel::RechenzeichenVorKlammer:
        return "Direkt vor einer schließenden Klammer steht ein Rechenzeichen.";
    case Mangel::ZweiRechenzeichen:
        return "Zwei Rechenzeichen stehen nebeneinander.";
    case Mangel::RechenzeichenAmAnfang:
        return "Der Term beginnt mit einem Rechenzeichen.";
    case Mangel::RechenzeichenAmEnde:
        return "Der Term endet mit einem Rechenzeichen.";
    case Mangel::KeinWert:
        return "Der Term lässt sich nicht ausrechnen.";
    }
    return "Dein Term ergibt " + wertText(versuch) + ".";
}

} // namespace

std::string fehlversuchMeldung(std::string_view satz, const Term& versuch, int fehlversuche) {
    std::string meldung(satz);
    meldung += '\n';
    meldung += ergebnisOderGrund(versuch);
    // With 3 tries, 1 failure gives "Noch 2 Versuche.", 2 give the singular, and 3 or more add
    // nothing.
    if (const int uebrig = VersucheProSpiel - fehlversuche; uebrig == 1) {
        meldung += " Noch 1 Versuch.";
    } else if (uebrig > 1) {
        meldung += " Noch " + integerText(uebrig) + " Versuche.";
    }
    return meldung;
}

} // namespace quirlex
