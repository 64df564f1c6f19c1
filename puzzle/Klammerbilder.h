// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace quirlex {

// Every way in which generation places its two bracket pairs among the four numbers (N)
// and three operators (O) that the term accepts, in ascending order. A puzzle code names
// one by its index, so the list never changes; a test holds it to the generator's rule.
inline constexpr std::array<std::string_view, 50> Klammerbilder{
    "((N))ONONON", "((N)ON)ONON", "((N)ONON)ON", "((N)ONONON)", "((NON))ONON", "((NON)ON)ON",
    "((NON)ONON)", "((NONON))ON", "((NONON)ON)", "((NONONON))", "(N)O(N)ONON", "(N)O(NON)ON",
    "(N)O(NONON)", "(N)ONO(N)ON", "(N)ONO(NON)", "(N)ONONO(N)", "(NO(N))ONON", "(NO(N)ON)ON",
    "(NO(N)ONON)", "(NO(NON))ON", "(NO(NON)ON)", "(NO(NONON))", "(NON)O(N)ON", "(NON)O(NON)",
    "(NON)ONO(N)", "(NONO(N))ON", "(NONO(N)ON)", "(NONO(NON))", "(NONON)O(N)", "(NONONO(N))",
    "NO((N))ONON", "NO((N)ON)ON", "NO((N)ONON)", "NO((NON))ON", "NO((NON)ON)", "NO((NONON))",
    "NO(N)O(N)ON", "NO(N)O(NON)", "NO(N)ONO(N)", "NO(NO(N))ON", "NO(NO(N)ON)", "NO(NO(NON))",
    "NO(NON)O(N)", "NO(NONO(N))", "NONO((N))ON", "NONO((N)ON)", "NONO((NON))", "NONO(N)O(N)",
    "NONO(NO(N))", "NONONO((N))",
};

} // namespace quirlex
