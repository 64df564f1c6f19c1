// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardPicture.h"
#include "game/Layout.h"
#include "game/Puzzle.h"
#include "game/Vorarbeiter.h"
#include "solver/Loeser.h"
#include "solver/Tipp.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quirlex {

const std::vector<Reihe>& Puzzle::Loesungsreihen() {
    if (!loesungen_ && vorarbeiter_) {
        loesungen_ = vorarbeiter_->loesungenNehmen();
    }
    if (!loesungen_) {
        loesungen_ = Loesungen(inhalt_.teile, stand_.Raetsel);
    }
    return *loesungen_;
}

// The hint moves its tile the way the mouse does, through the same routines as a key: a drag
// onto the slot, or a click that sends a placed tile home. Placement, positions and the test's
// availability follow as after any drop.
void Puzzle::Tipp() {
    if (!laeuft_ || stand_.Ziehen) {
        return; // a held tile stays the player's
    }
    const std::vector<Reihe>& loesungen = Loesungsreihen();
    std::array<std::string, layout::AtomAnzahl> beschriftung;
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        beschriftung[i] = picture_.atomCaption(i);
    }
    const std::optional<TippZug> zug = TippWaehlen(stand_.Belegung, beschriftung, loesungen);
    if (!zug) {
        return;
    }
    ++tipps_;
    if (zug->slot >= 0) {
        Tragen(zug->atom, picture_.slotLeft(zug->slot), picture_.slotTop(zug->slot));
    } else {
        Heimschicken(zug->atom);
    }
}

} // namespace quirlex
