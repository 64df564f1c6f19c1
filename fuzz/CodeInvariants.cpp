// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/CodeInvariants.h"

#include "puzzle/Raetselcode.h"
#include "term/Term.h"

#include <algorithm>
#include <array>

namespace quirlex {
namespace {

// The symbols a text stands for, as the reading takes them: no spaces or hyphens, upper
// case, O for 0 and I, L for 1. A character beyond ASCII is never a symbol: in a text read
// as a code, it can only be a dash or a space.
std::string symboleVon(std::string_view text) {
    std::string symbole;
    for (const char roh : text) {
        if (roh == ' ' || roh == '-' || (roh >= '\t' && roh <= '\r') ||
            (static_cast<unsigned char>(roh) & 0x80) != 0) {
            continue;
        }
        char c = roh >= 'a' && roh <= 'z' ? static_cast<char>(roh - 'a' + 'A') : roh;
        symbole += c == 'O' ? '0' : c == 'I' || c == 'L' ? '1' : c;
    }
    return symbole;
}

} // namespace

// A refused text ends the check at once, because every later check needs a puzzle, and a puzzle
// without a code ends it because the last two checks need that code. The checks in between only
// add their line, so one input can report several violations.
std::vector<std::string> codeInvariantViolations(std::string_view text) {
    std::vector<std::string> verstoesse;
    const Codelesung lesung = RaetselcodeLesen(text);
    if (!lesung.inhalt) {
        if (lesung.fehler.empty()) {
            verstoesse.push_back("refused without a message");
        }
        return verstoesse;
    }
    const Raetselinhalt& inhalt = *lesung.inhalt;
    const std::string term = inhalt.term();
    Term raetsel;
    raetsel.STerm(term);
    if (!raetsel.IstGueltig() || !raetsel.ExakterWert()) {
        verstoesse.push_back("a puzzle whose term " + term + " is not valid or not exact");
    }
    if (term.find_first_of("/:^") != std::string::npos) {
        verstoesse.push_back("an operator that generation never makes in " + term);
    }
    // Sorting copies compares the two as multisets: the tiles may lie in any order, but a piece
    // that occurs twice must also stand on two tiles.
    std::array<std::string, 11> a = inhalt.teile;
    std::array<std::string, 11> b = inhalt.beschriftung;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b) {
        verstoesse.push_back("tiles that are no deal of the pieces of " + term);
    }
    const std::optional<std::string> code = RaetselcodeVon(inhalt);
    if (!code) {
        verstoesse.push_back("a puzzle without a code: " + term);
        return verstoesse;
    }
    // A text that is accepted although it differs from the puzzle's own code by more than the
    // allowed leniency shows up here.
    if (*code != symboleVon(text)) {
        verstoesse.push_back("the code " + *code + " is not the text read");
    }
    // The code is read back in its display form, so this covers RaetselcodeZeigen as well as
    // RaetselcodeVon.
    const Codelesung wieder = RaetselcodeLesen(RaetselcodeZeigen(*code));
    if (!wieder.inhalt || *wieder.inhalt != inhalt) {
        verstoesse.push_back("the code " + *code + " does not read back to its puzzle");
    }
    return verstoesse;
}

} // namespace quirlex
