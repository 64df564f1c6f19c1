// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ScriptedRandomSource.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quirlex::skript {

// Draws that make a wished puzzle, inverting the mapping of each draw by hand.

// A draw that generates `wert` (a multiple of the step) for the largest magnitude `max` > 0.
inline float zahl(float wert, float max) {
    return (wert + max) / (2 * max);
}
inline float op(char c) {
    return c == '+' ? 0.1f : c == '-' ? 0.5f : 0.9f;
}
// 8·u − 0.5 lands exactly on p.
inline float auf(int p) {
    return (static_cast<float>(p) + 0.5f) / 8;
}
// 8·u + 2.5 lands a quarter above p.
inline float zu(int p) {
    return (static_cast<float>(p) - 2.25f) / 8;
}
// 11·u − 0.5 lands near k.
inline float teil(int k) {
    return (static_cast<float>(k) + 0.5f) / 11;
}

// One attempt: four numbers, the three operators in order, the two opening and the two
// closing bracket positions (their draws, refused ones included, are given as positions).
struct Versuch {
    std::array<float, 4> zahlen;
    std::string_view ops;
    std::vector<int> auf;
    std::vector<int> zu;
};

inline void versuch(ScriptedRandomSource& zufall, const Versuch& v, float max = 10) {
    for (const float z : v.zahlen) {
        zufall.add(zahl(z, max));
    }
    for (const char c : v.ops) {
        zufall.add(op(c));
    }
    for (const int p : v.auf) {
        zufall.add(auf(p));
    }
    for (const int p : v.zu) {
        zufall.add(zu(p));
    }
}

// Tile i is dealt piece order[i].
inline void austeilen(ScriptedRandomSource& zufall, const std::array<int, 11>& order) {
    for (const int k : order) {
        zufall.add(teil(k));
    }
}

inline constexpr std::array<int, 11> Reihenfolge{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// (2+3)*(4-1): the pieces [(; 2; +; 3; ); *; (; 4; -; 1; )], value 15.
inline const Versuch Beispiel{{2, 3, 4, 1}, "+*-", {0, 5}, {4, 10}};

// The eleven pieces of a generated term text, in order: a bracketed negative number is one
// piece, since a "-" never follows an opening bracket as an operator there.
inline std::vector<std::string> teileAus(std::string_view term) {
    std::vector<std::string> teile;
    std::size_t p = 0;
    while (p < term.size()) {
        std::size_t ende = p + 1;
        if (term[p] == '(' && p + 1 < term.size() && term[p + 1] == '-') {
            ende = term.find(')', p) + 1;
        } else if (term[p] >= '0' && term[p] <= '9') {
            ende = term.find_first_not_of("0123456789,", p);
        }
        ende = std::min(ende, term.size());
        teile.emplace_back(term.substr(p, ende - p));
        p = ende;
    }
    return teile;
}

} // namespace quirlex::skript
