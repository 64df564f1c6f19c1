// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "term/Term.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quirlex {

// Decides whether the share of a puzzle's valid rows that win, richtig / gueltig as
// ReihenZaehlen counts them, lies in a range, walking only as far as the answer needs.
// Which rows are valid depends only on the pieces' Gestalt: the operators and brackets, and
// for the numbers only whether each is whole, has a decimal comma or is negative (in
// brackets), and which of them are equal. So the number of valid rows is remembered by
// Gestalt; once it is known, the walk stops as soon as the winning rows found so far, or
// those still possible, settle the answer.
class Gewinnanteil {
public:
    // The number of valid rows of one Gestalt, as gestaltVon names it.
    struct Bekannt {
        std::string_view gestalt;
        std::int64_t gueltig;
    };

    // `bekannt`, sorted by Gestalt and kept for the object's life, holds counts worked out
    // before, so that even the first puzzle of a Gestalt stops its walk early.
    explicit Gewinnanteil(std::span<const Bekannt> bekannt = {}) noexcept : bekannt_(bekannt) {}

    // Whether unten <= richtig / gueltig, and richtig / gueltig < oben unless oben is
    // nothing; both in millionths. Precondition: `raetsel` is the valid term of `teile`.
    bool imBereich(const std::array<std::string, 11>& teile, const Term& raetsel,
                   std::int64_t unten, std::optional<std::int64_t> oben);

private:
    std::optional<std::int64_t> gueltigVon(const std::string& gestalt) const;

    std::span<const Bekannt> bekannt_;
    std::map<std::string, std::int64_t> gueltigNachGestalt_;
};

// The Gestalt of a puzzle's pieces as a text: the pieces with every number replaced by its
// kind (N whole, D with a comma, M negative) and the number of pieces equal to it, sorted.
std::string gestaltVon(const std::array<std::string, 11>& teile);

} // namespace quirlex
