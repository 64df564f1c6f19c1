// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardPicture.h"
#include "game/Layout.h"
#include "game/Puzzle.h"

#include <algorithm>

namespace quirlex {
namespace {

// The squared distance of two board points, formed in double and held in single
// precision: near a tie, the rounding decides which place wins.
float quadratAbstand(float ax, float ay, float bx, float by) noexcept {
    const double dx = static_cast<double>(ax) - bx;
    const double dy = static_cast<double>(ay) - by;
    return static_cast<float>(dx * dx + dy * dy);
}

} // namespace

void Puzzle::AtomMouseDown(int atom, MouseButton, int, float x, float y) {
    if (stand_.Ziehen) {
        return; // a further button during a drag
    }
    stand_.Ziehen = true;
    stand_.ZiehAtom = static_cast<std::int16_t>(atom);
    stand_.StartX = x;
    stand_.StartY = y;
    picture_.raiseAtom(atom);
    LandungZeigen();
}

void Puzzle::AtomMouseMove(int atom, MouseButton, int, float x, float y) {
    if (!stand_.Ziehen || atom != stand_.ZiehAtom) {
        return;
    }
    // The grab point stays under the pointer; no limit, the tile may leave the window.
    picture_.setAtomPosition(atom, picture_.atomLeft(atom) + x - stand_.StartX,
                             picture_.atomTop(atom) + y - stand_.StartY);
    LandungZeigen();
}

// A release without a drag changes no place, so the test stays offered as it was.
void Puzzle::AtomMouseUp(int, MouseButton, int, float, float) {
    if (stand_.Ziehen) {
        stand_.Ziehen = false;
        Ablegen(stand_.ZiehAtom);
        LandungZeigen();
    }
    BoardBeschreiben();
}

// The nearest of the slots and the rack markers 0 to 10 wins, judged by the tile's top left
// corner; ties go to a slot before a marker and to the lower index; with nothing nearer
// than the window's diagonal, slot 0 is the candidate. The tile lands only in a winning
// slot that is empty, its own included: a tile let go on its own slot goes home.
int Puzzle::Landeplatz(int t) const {
    const float x = picture_.atomLeft(t);
    const float y = picture_.atomTop(t);

    const double hoehe = picture_.outerHeight();
    const double breite = picture_.outerWidth();
    float best = static_cast<float>(hoehe * hoehe + breite * breite);
    int slot = 0;
    for (int s = 0; s < layout::AtomAnzahl; ++s) {
        const float d = quadratAbstand(picture_.slotLeft(s), picture_.slotTop(s), x, y);
        if (d < best) {
            best = d;
            slot = s;
        }
    }
    // Marker 11 only closes the rack; it takes no part.
    for (int m = 0; m < layout::AtomAnzahl; ++m) {
        if (quadratAbstand(picture_.markerX1(m), picture_.markerY1(m), x, y) < best) {
            return -1;
        }
    }
    return stand_.Belegung[slot] == -1 ? slot : -1;
}

// Drops tile t where it stands, into the slot or home as Landeplatz finds. Then the test is
// offered exactly when every tile lies in a slot, set once so the window changes at most
// once.
void Puzzle::Ablegen(int t) {
    const int slot = Landeplatz(t);
    auto& platz = stand_.Platz;
    auto& belegung = stand_.Belegung;
    if (platz[t] >= 0) {
        belegung[platz[t]] = -1;
    }
    if (slot >= 0) {
        belegung[slot] = static_cast<std::int16_t>(t);
        platz[t] = static_cast<std::int16_t>(slot);
        picture_.setAtomPosition(t, picture_.slotLeft(slot), picture_.slotTop(slot));
    } else {
        platz[t] = -1;
        AtomHeim(t);
    }
    TestAnbieten(std::ranges::none_of(platz, [](std::int16_t p) { return p == -1; }));
}

// The board hears of the mark only when its place changes: most moves leave it where it is.
void Puzzle::LandungZeigen() {
    const int t = stand_.ZiehAtom;
    const int platz = stand_.Ziehen ? Landeplatz(t) : KeineLandung;
    if (platz == landung_) {
        return;
    }
    landung_ = platz;
    if (platz == KeineLandung) {
        picture_.hideLanding();
    } else if (platz == -1) {
        picture_.showLanding(picture_.markerX1(t), picture_.markerY1(t) + layout::HeimAbstand);
    } else {
        picture_.showLanding(picture_.slotLeft(platz), picture_.slotTop(platz));
    }
}

} // namespace quirlex
