// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardDialogs.h"
#include "game/BoardPicture.h"
#include "game/Puzzle.h"
#include "puzzle/Raetselcode.h"

#include <optional>
#include <string>

namespace quirlex {

std::string Puzzle::Raetselcode() const {
    // Every puzzle of the game is one that generation makes, and so has a code.
    return RaetselcodeZeigen(RaetselcodeVon(inhalt_).value());
}

void Puzzle::MRaetselcodeKopieren() {
    const std::string code = Raetselcode();
    dialogs_.setClipboardText(code);
    dialogs_.messageBox("Der Rätselcode dieses Rätsels liegt jetzt in der Zwischenablage:\n\n" +
                            code +
                            "\n\nMit „Rätselcode eingeben…“ lässt sich das Rätsel genau "
                            "so wieder spielen, auch auf einem anderen Rechner.",
                        Titel);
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
        dialogs_.messageBox(lesung.fehler, Titel);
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
}

} // namespace quirlex
