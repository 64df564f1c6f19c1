// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardDialogs.h"
#include "game/BoardPicture.h"
#include "game/Puzzle.h"
#include "puzzle/Raetselcode.h"

#include <optional>
#include <string>

namespace quirlex {
namespace {

// Bytes of typed text that the refusal still spells: a code and a few more. A longer paste
// would be said for a minute.
constexpr std::size_t LaengsteBuchstabierung = 32;

} // namespace

std::string Puzzle::Raetselcode() const {
    // Every puzzle of the game is one that generation makes, and so has a code.
    return RaetselcodeZeigen(RaetselcodeVon(inhalt_).value());
}

void Puzzle::MRaetselcodeKopieren() {
    const std::string code = Raetselcode();
    dialogs_.setClipboardText(code);
    const auto meldung = [](const std::string& c) {
        return "Der Rätselcode dieses Rätsels liegt jetzt in der Zwischenablage:\n\n" + c +
               "\n\nMit „Rätselcode eingeben…“ lässt sich das Rätsel genau so wieder spielen, "
               "auch auf einem anderen Rechner.";
    };
    dialogs_.messageBox(meldung(code), Titel, meldung(RaetselcodeBuchstabiert(code) + "."));
}

// Asks until the text is a code: a code that cannot be read is answered with the reason and
// asked for again, with the text as typed. "Abbrechen" leaves the current game as it is.
void Puzzle::MRaetselcodeEingeben() {
    std::string vorgabe;
    for (;;) {
        const std::optional<std::string> antwort =
            dialogs_.inputBox("Gib den Rätselcode ein:", Titel, vorgabe);
        if (!antwort) {
            return;
        }
        const Codelesung lesung = RaetselcodeLesen(*antwort);
        if (lesung.inhalt) {
            RaetselSpielen(*lesung.inhalt);
            return;
        }
        // The text comes back into the box as typed; a screen reader spells it here, where
        // the player hears what was wrong with it.
        dialogs_.messageBox(lesung.fehler, Titel,
                            antwort->empty() || antwort->size() > LaengsteBuchstabierung
                                ? std::string()
                                : lesung.fehler +
                                      " Eingegeben: " + RaetselcodeBuchstabiert(*antwort) + ".");
        vorgabe = *antwort;
    }
}

void Puzzle::MTagesraetsel(const Datum& heute) {
    TagesraetselSpielen(heute);
}

void Puzzle::MSchwierigkeit(Schwierigkeit schwierigkeit) {
    stand_.schwierigkeit = schwierigkeit;
    picture_.setSchwierigkeitChecked(schwierigkeit);
    EinstellungenMerken();
    Vorarbeit(); // the puzzles made ahead were of the old class
}

} // namespace quirlex
