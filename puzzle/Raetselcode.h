// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "puzzle/Raetselinhalt.h"

#include <optional>
#include <string>
#include <string_view>

namespace quirlex {

// A puzzle's code ("Rätselcode"): a short text in Crockford's base-32 alphabet
// (0-9 and A-Z without I, L, O and U) that fixes the puzzle completely and reads the same
// on every machine and in every later version.
//
// Form of version 1, symbol by symbol:
// - the first: the version and the decimal places, value 2·(version − 1) + Stellen, so
//   "0" or "1" today;
// - then the puzzle as one number, most significant symbol first, 11 symbols for Stellen 0
//   and 13 for Stellen 1: least significant the four numbers (each as tenths from −10 to
//   10, or whole numbers for Stellen 0), the three operators and the bracket layout
//   (Klammerbilder), then which tile shows which piece, as the rank of the tiles' captions
//   among every distinct order of the pieces;
// - last a check symbol: with the symbols as elements of GF(32), the sum of symbol i times
//   α^(n−i) over every symbol but the last, α a root of x^5 + x^2 + 1, so that a single wrong
//   symbol or two neighbours swapped always change it.
// So a code has 13 or 15 symbols.

// Reading a code: the puzzle, or the German message that says why the text is none.
struct Codelesung {
    std::optional<Raetselinhalt> inhalt;
    std::string fehler;
};

// The code of a puzzle that generation can make, as bare symbols; nothing for any other.
std::optional<std::string> RaetselcodeVon(const Raetselinhalt& inhalt);

// A code as shown to the player: its symbols in groups of four, joined by hyphens.
std::string RaetselcodeZeigen(std::string_view symbole);

// A code, or any text typed as one, for a screen reader: symbol by symbol and group by group,
// "0 0 F 3, N R H W, Z 9 4 6, B" for "00F3-NRHW-Z946-B". Read as one word, a code would be
// said as numbers and syllables that nobody can write down. Dashes and spaces part groups.
std::string RaetselcodeBuchstabiert(std::string_view text);

// A code as a player types or pastes it: lower case, spaces and dashes of any kind anywhere,
// and O, I and L for 0, 1 and 1 are all accepted. A text that is no code is told apart from
// a code of a later version by its length and check symbol, so that only a sound code is
// said to need a newer Quirlex.
Codelesung RaetselcodeLesen(std::string_view text);

// The check symbol for the given symbols (in the alphabet, without hyphens).
char RaetselcodePruefzeichen(std::string_view symbole);

} // namespace quirlex
