// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardPicture.h"
#include "game/BoardSpeech.h"
#include "game/Layout.h"
#include "game/Puzzle.h"

#include <algorithm>
#include <string>
#include <utility>

namespace quirlex {
namespace {

constexpr int Anzahl = layout::AtomAnzahl;

// A typed character in the form the captions use: a decimal point is a comma, and the
// slash divides like the colon.
char wieAufKaertchen(char zeichen) noexcept {
    switch (zeichen) {
    case '.':
        return ',';
    case '/':
        return ':';
    default:
        return zeichen;
    }
}

} // namespace

void Puzzle::TasteDruecken(Taste taste) {
    if (stand_.Ziehen) {
        return;
    }
    switch (taste) {
    case Taste::Links:
        FokusSchieben(-1);
        break;
    case Taste::Rechts:
        FokusSchieben(1);
        break;
    case Taste::Hoch:
        FokusZurReihe();
        break;
    case Taste::Runter:
        FokusZumRegal();
        break;
    case Taste::Tab:
        if (fokus_.bereich == Fokus::Bereich::Ziel) {
            fokus_ = brettFokus_;
        } else {
            brettFokus_ = fokus_;
            fokus_ = {Fokus::Bereich::Ziel, 0};
        }
        break;
    case Taste::Eingabe:
        if (testAngeboten_) {
            getippt_.clear();
            TermTesten();
            break;
        }
        [[fallthrough]];
    case Taste::Leertaste:
        if (getippt_.empty()) {
            Betaetigen();
        } else {
            // Ends the typed piece: "(" then Space places the bracket, not also "(-3)".
            const int atom = regalAtom(getippt_, true);
            const std::string getippt = std::exchange(getippt_, {});
            atom >= 0 ? InFreienSlot(atom) : Ablehnen(getippt);
        }
        break;
    case Taste::Rueckschritt:
        if (!getippt_.empty()) {
            getippt_.clear(); // takes back what was typed of the piece
        } else if (const int atom = letztesReihenAtom(); atom >= 0 && laeuft_) {
            Heimschicken(atom);
        } else {
            speech_.beep();
        }
        break;
    }
    BoardBeschreiben();
}

void Puzzle::TextTippen(std::string_view text) {
    if (stand_.Ziehen) {
        return;
    }
    for (const char zeichen : text) {
        // A character beyond ASCII is no piece: one beep for its first byte.
        if ((static_cast<unsigned char>(zeichen) & 0xC0) != 0x80) {
            Tippen(wieAufKaertchen(zeichen));
        }
    }
    BoardBeschreiben();
}

// Matches the typed pieces greedily against the captions on the rack: a piece waits while
// a longer caption begins with it, and the first key that no caption continues places it
// and starts the next piece.
void Puzzle::Tippen(char zeichen) {
    const std::string weiter = getippt_ + zeichen;
    if (regalAtom(weiter, false) >= 0) {
        getippt_ = weiter;
        if (nurGanz(getippt_)) {
            const int atom = regalAtom(getippt_, true);
            getippt_.clear();
            InFreienSlot(atom);
        }
        return;
    }
    if (!getippt_.empty()) {
        const int atom = regalAtom(getippt_, true);
        getippt_.clear();
        if (atom >= 0) {
            InFreienSlot(atom);
        }
        Tippen(zeichen); // now as the first key of a piece
        return;
    }
    Ablehnen(std::string_view(&zeichen, 1));
}

// The lowest tile on the rack whose caption is `caption` (ganz) or begins with it, or -1.
int Puzzle::regalAtom(std::string_view caption, bool ganz) const {
    if (!laeuft_) {
        return -1;
    }
    for (int i = 0; i < Anzahl; ++i) {
        if (stand_.Platz[i] != -1) {
            continue;
        }
        const std::string text = picture_.atomCaption(i);
        if (ganz ? text == caption : text.starts_with(caption)) {
            return i;
        }
    }
    return -1;
}

// Whether a rack tile shows exactly `caption` and none shows a longer text beginning with it.
bool Puzzle::nurGanz(std::string_view caption) const {
    for (int i = 0; i < Anzahl; ++i) {
        if (stand_.Platz[i] == -1 && picture_.atomCaption(i).size() > caption.size() &&
            picture_.atomCaption(i).starts_with(caption)) {
            return false;
        }
    }
    return regalAtom(caption, true) >= 0;
}

// Space: a rack tile goes into the leftmost free slot, a tile in the row goes home, the
// target is clicked.
void Puzzle::Betaetigen() {
    switch (fokus_.bereich) {
    case Fokus::Bereich::Regal:
        if (laeuft_) {
            InFreienSlot(fokus_.index);
            return;
        }
        break;
    case Fokus::Bereich::Reihe:
        if (const int atom = stand_.Belegung[fokus_.index]; atom >= 0 && laeuft_) {
            Heimschicken(atom);
            return;
        }
        break;
    case Fokus::Bereich::Ziel:
        if (testAngeboten_) {
            ErgebnisClick();
            return;
        }
        break;
    }
    speech_.beep();
}

// A key moves a tile the way the mouse does: grabbed at its top left corner, carried until
// that corner lies at (left, top) and let go. The drop routine then decides, so the tile
// ends exactly as a drag there would leave it, test availability included.
void Puzzle::Tragen(int atom, float left, float top) {
    AtomMouseDown(atom, MouseButton::Left, KeinModifier, 0, 0);
    AtomMouseMove(atom, MouseButton::Left, KeinModifier, left - picture_.atomLeft(atom),
                  top - picture_.atomTop(atom));
    AtomMouseUp(atom, MouseButton::Left, KeinModifier, 0, 0);
}

// Precondition: `atom` lies on the rack, so a slot is free.
void Puzzle::InFreienSlot(int atom) {
    const int s = ersterFreierSlot();
    Tragen(atom, picture_.slotLeft(s), picture_.slotTop(s));
}

// The leftmost empty slot, where a key puts the next tile; the last slot for a full row.
int Puzzle::ersterFreierSlot() const {
    int s = 0;
    while (s < Anzahl - 1 && stand_.Belegung[s] != -1) {
        ++s;
    }
    return s;
}

// As a click: let go where it lies, in its own slot, which counts as taken.
void Puzzle::Heimschicken(int atom) {
    Tragen(atom, picture_.atomLeft(atom), picture_.atomTop(atom));
}

// The tile in the rightmost filled slot, or -1.
int Puzzle::letztesReihenAtom() const {
    for (int s = Anzahl - 1; s >= 0; --s) {
        if (stand_.Belegung[s] != -1) {
            return stand_.Belegung[s];
        }
    }
    return -1;
}

// Left and Right: along the rack from tile to tile, along the row from slot to slot.
void Puzzle::FokusSchieben(int richtung) {
    switch (fokus_.bereich) {
    case Fokus::Bereich::Regal:
        for (int i = fokus_.index + richtung; i >= 0 && i < Anzahl; i += richtung) {
            if (stand_.Platz[i] == -1) {
                fokus_.index = i;
                return;
            }
        }
        break;
    case Fokus::Bereich::Reihe:
        if (const int s = fokus_.index + richtung; s >= 0 && s < Anzahl) {
            fokus_.index = s;
        }
        break;
    case Fokus::Bereich::Ziel:
        break;
    }
}

// Tile i's home lies below slot i + 1, so Up and Down go straight up and down.
void Puzzle::FokusZurReihe() {
    if (fokus_.bereich == Fokus::Bereich::Regal) {
        fokus_ = {Fokus::Bereich::Reihe, std::min(fokus_.index + 1, Anzahl - 1)};
    }
}

void Puzzle::FokusZumRegal() {
    if (fokus_.bereich != Fokus::Bereich::Reihe) {
        return;
    }
    if (const int atom = naechstesRegalAtom(std::max(fokus_.index - 1, 0)); atom >= 0) {
        fokus_ = {Fokus::Bereich::Regal, atom};
    }
}

// The tile on the rack nearest to home place `platz`, the right one of two as near; -1
// for an empty rack.
int Puzzle::naechstesRegalAtom(int platz) const {
    for (int abstand = 0; abstand < Anzahl; ++abstand) {
        for (const int i : {platz + abstand, platz - abstand}) {
            if (i >= 0 && i < Anzahl && stand_.Platz[i] == -1) {
                return i;
            }
        }
    }
    return -1;
}

// The focus on the rack stays on the rack when its tile leaves it, whether by key or by
// mouse: it goes to the nearest tile left there, and with the last one into the row.
void Puzzle::FokusRichten() {
    if (fokus_.bereich != Fokus::Bereich::Regal || stand_.Platz[fokus_.index] == -1) {
        return;
    }
    if (const int atom = naechstesRegalAtom(fokus_.index); atom >= 0) {
        fokus_.index = atom;
    } else {
        fokus_ = {Fokus::Bereich::Reihe, stand_.Platz[fokus_.index]};
    }
}

} // namespace quirlex
