// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PuzzleScript.h"
#include "ScriptedRandomSource.h"
#include "ScriptedUhr.h"
#include "game/BoardModel.h"
#include "game/Puzzle.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace quirlex {

inline void PrintTo(const Steuerelement& control, std::ostream* out) {
    const char* const arten[] = {"Atom", "Btom", "Ergebnis"};
    *out << arten[static_cast<int>(control.art)] << "(" << control.index << ")";
}

inline void PrintTo(const Beschreibung& text, std::ostream* out) {
    *out << "{\"" << text.name << "\", \"" << text.wert << "\", \"" << text.hinweis << "\"}";
}

// A board model with a puzzle bound to it and a scripted random source; one per game
// that a test plays.
struct Spiel {
    Spiel() { board.bind(puzzle); }
    Spiel(const Spiel&) = delete;
    Spiel& operator=(const Spiel&) = delete;

    // Start-up with one scripted puzzle, dealt in `order`.
    void starte(const skript::Versuch& versuch = skript::Beispiel,
                const std::array<int, 11>& order = skript::Reihenfolge) {
        skript::versuch(zufall, versuch);
        skript::austeilen(zufall, order);
        puzzle.Start();
    }

    // The next game by "Neues Spiel", with the current MaxBetrag.
    void neuesSpiel(const skript::Versuch& versuch = skript::Beispiel,
                    const std::array<int, 11>& order = skript::Reihenfolge) {
        skript::versuch(zufall, versuch, puzzle.stand().MaxBetrag);
        skript::austeilen(zufall, order);
        puzzle.MNeu();
    }

    // Drags tile i onto slot s.
    void lege(int i, int s) { board.drag(i, board.slotLeft(s), board.slotTop(s)); }

    // Places tiles[s] in slot s for every s.
    void lege(const std::array<int, 11>& tiles) {
        for (int s = 0; s < 11; ++s) {
            lege(tiles[s], s);
        }
    }

    // Clicks every placed tile home, lays out the row and clicks `Ergebnis`; false when
    // the click was not taken.
    bool teste(const std::array<int, 11>& reihe) {
        for (int i = 0; i < 11; ++i) {
            if (puzzle.stand().Platz[i] >= 0) {
                board.clickAtom(i);
            }
        }
        lege(reihe);
        return board.clickErgebnis();
    }

    std::vector<std::string> captions() const {
        std::vector<std::string> texte;
        for (int i = 0; i < 11; ++i) {
            texte.push_back(board.atomCaption(i));
        }
        return texte;
    }

    // The tile captions in slot order.
    std::vector<std::string> reihe() const {
        std::vector<std::string> texte;
        for (const std::int16_t atom : puzzle.stand().Belegung) {
            texte.push_back(atom >= 0 ? board.atomCaption(atom) : "");
        }
        return texte;
    }

    // The message texts shown so far, titles left out.
    std::vector<std::string> texte() const {
        std::vector<std::string> t;
        for (const auto& m : board.messages()) {
            t.push_back(m.text);
        }
        return t;
    }

    BoardModel board;
    ScriptedRandomSource zufall;
    ScriptedUhr uhr;
    Puzzle puzzle{board, zufall, Autor{"Quirlex", "quirlex@example.org"}, uhr};
};

class GameFixture : public ::testing::Test, public Spiel {};

} // namespace quirlex
