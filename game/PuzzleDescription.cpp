// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Board.h"
#include "game/Layout.h"
#include "game/Puzzle.h"
#include "runtime/NumberText.h"

#include <string>

namespace quirlex {
namespace {

// People count the slots from 1.
std::string feldName(int slot) {
    return "Feld " + integerText(slot + 1);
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
        const std::string teil = board_.atomCaption(i);
        const int slot = stand_.Platz[i];
        board_.describe(
            {Steuerelement::Art::Atom, i},
            {"Kärtchen " + teil + (slot < 0 ? ", im Regal" : ", in " + feldName(slot)), teil, ""});
    }
    for (int s = 0; s < layout::AtomAnzahl; ++s) {
        const int atom = stand_.Belegung[s];
        const std::string teil = atom >= 0 ? board_.atomCaption(atom) : "";
        board_.describe({Steuerelement::Art::Btom, s},
                        {feldName(s) + (atom < 0 ? ", leer" : ", Kärtchen " + teil), teil, ""});
    }
    board_.describe({Steuerelement::Art::Ergebnis, 0},
                    {"Zielwert " + ziel_, ziel_, testAngeboten_ ? "Term testen möglich" : ""});
    FokusRichten();
    board_.setFocusFrame(fokusElement());
}

} // namespace quirlex
