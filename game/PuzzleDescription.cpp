// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardPicture.h"
#include "game/BoardSpeech.h"
#include "game/Gesprochen.h"
#include "game/Layout.h"
#include "game/Puzzle.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <string>

namespace quirlex {
namespace {

// People count the slots from 1.
std::string feldName(int slot) {
    return "Feld " + integerText(slot + 1);
}

std::string kaertchen(const std::string& teil) {
    return "Kärtchen " + gesprochen(teil);
}

} // namespace

Steuerelement Puzzle::fokusElement() const {
    switch (fokus_.bereich) {
    case Fokus::Bereich::Regal:
        return {Steuerelement::Art::Atom, fokus_.index};
    case Fokus::Bereich::Reihe:
        if (const int atom = stand_.Belegung[fokus_.index]; atom >= 0) {
            return {Steuerelement::Art::Atom, atom};
        }
        return {Steuerelement::Art::Btom, fokus_.index};
    case Fokus::Bereich::Ziel:
        break;
    }
    return {Steuerelement::Art::Ergebnis, 0};
}

void Puzzle::BoardBeschreiben() {
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        const std::string teil = picture_.atomCaption(i);
        const int slot = stand_.Platz[i];
        speech_.describe(
            {Steuerelement::Art::Atom, i},
            {kaertchen(teil) + (slot < 0 ? ", im Regal" : ", in " + feldName(slot)), teil, ""});
    }
    for (int s = 0; s < layout::AtomAnzahl; ++s) {
        const int atom = stand_.Belegung[s];
        const std::string teil = atom >= 0 ? picture_.atomCaption(atom) : "";
        speech_.describe({Steuerelement::Art::Btom, s},
                         {feldName(s) + (atom < 0 ? ", leer" : ", " + kaertchen(teil)), teil, ""});
    }
    // The target is a label to screen readers, and they read no description of a label:
    // its name says that the test is offered, the description how.
    speech_.describe(
        {Steuerelement::Art::Ergebnis, 0},
        {"Zielwert " + gesprochen(ziel_) + (testAngeboten_ ? ", Term testen möglich" : ""), ziel_,
         testAngeboten_ ? "Enter testet den Term" : ""});
    AenderungenAnsagen();
    FokusRichten();
    picture_.setFocusFrame(fokusElement());
}

// Tiles that went into a slot or home, the row filled, a piece begun by typing: each once,
// as it happens, by mouse, key or hint alike.
void Puzzle::AenderungenAnsagen() {
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        if (const int slot = stand_.Platz[i]; slot != angesagtePlaetze_[i]) {
            speech_.announce(kaertchen(picture_.atomCaption(i)) +
                             (slot < 0 ? " zurück im Regal" : " in " + feldName(slot)));
        }
    }
    angesagtePlaetze_ = stand_.Platz;
    if (testAngeboten_ && !angesagtesAngebot_) {
        speech_.announce("Reihe voll, Term testen möglich");
    }
    angesagtesAngebot_ = testAngeboten_;

    picture_.showTyped(ersterFreierSlot(), getippt_);
    if (!getippt_.empty() && getippt_ != angesagtGetippt_) {
        speech_.announce("Getippt: " + gesprochen(getippt_));
    }
    angesagtGetippt_ = getippt_;
}

// Before the new deal is described: its tiles all lie on the rack, and that is no news.
void Puzzle::NeuesRaetselAnsagen() {
    angesagtePlaetze_.fill(-1);
    angesagtesAngebot_ = false;
    angesagtGetippt_.clear();
    speech_.announce((tagesraetsel_ ? "Tagesrätsel vom " + tagesraetsel_->gesprochen()
                                    : std::string("Neues Rätsel")) +
                     ", Zielwert " + gesprochen(ziel_));
}

// The row as the tiles now show it, piece by piece.
void Puzzle::LoesungAnsagen() {
    std::string text = "Lösung:";
    for (const std::int16_t atom : stand_.Belegung) {
        text += ' ';
        text += gesprochen(picture_.atomCaption(atom));
    }
    speech_.announce(text);
}

void Puzzle::Ablehnen(std::string_view getippt) {
    speech_.beep();
    // Only the first byte of a character beyond ASCII arrives here.
    const bool ascii = std::ranges::none_of(
        getippt, [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
    speech_.announce("Kein Kärtchen für " + (ascii ? gesprochen(getippt) : "dieses Zeichen"));
}

} // namespace quirlex
