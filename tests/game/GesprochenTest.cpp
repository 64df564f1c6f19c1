// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Gesprochen.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>

namespace quirlex {
namespace {

// Compares the German wording for pieces, targets, whole rows and times with tables of expected
// texts. Each test runs its table through one function and names the failing entry by a trace. For
// pieces the closing bracket decides: "(-9)" loses its brackets, while the unfinished "(-5" still
// says "Klammer auf".
TEST(Gesprochen, SaysEveryPieceAsAGermanReaderDoes) {
    const struct {
        const char* text;
        const char* gesprochen;
    } faelle[] = {
        {"(", "Klammer auf"},
        {")", "Klammer zu"},
        {"+", "plus"},
        {"-", "minus"},
        {"*", "mal"},
        {":", "geteilt durch"},
        {"7", "7"},
        {"10", "10"},
        {"2,5", "2 Komma 5"},
        // A tile's negative number: the brackets only keep the sign apart.
        {"(-9)", "minus 9"},
        {"(-2,5)", "minus 2 Komma 5"},
        {"(-10)", "minus 10"},
        // A target.
        {"-64", "minus 64"},
        {"-17,7", "minus 17 Komma 7"},
        // Typed beginnings of a piece are not yet a number in brackets.
        {"(-", "Klammer auf minus"},
        {"(-5", "Klammer auf minus 5"},
        {"(-5,", "Klammer auf minus 5 Komma"},
        // A whole row.
        {"(2+3)*(4-1)", "Klammer auf 2 plus 3 Klammer zu mal Klammer auf 4 minus 1 Klammer zu"},
        {"", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(gesprochen(f.text), f.gesprochen);
    }
}

// Hours are the largest unit: 2 * 86400 + 61 is 172861 seconds, hence 48 hours, 1 minute and 1
// second. Zero minutes drop out, as for 3600, but seconds are said even when 0. A count of 1 takes
// the singular, and a missing time is worded differently from 0.
TEST(Gesprochen, SaysATimeInWords) {
    const struct {
        std::optional<std::int64_t> sekunden;
        const char* gesprochen;
    } faelle[] = {
        {std::nullopt, "keine"},
        {0, "0 Sekunden"},
        {1, "1 Sekunde"},
        {59, "59 Sekunden"},
        {60, "1 Minute 0 Sekunden"},
        {116, "1 Minute 56 Sekunden"},
        {3599, "59 Minuten 59 Sekunden"},
        {3600, "1 Stunde 0 Sekunden"},
        {3725, "1 Stunde 2 Minuten 5 Sekunden"},
        {2 * 86400 + 61, "48 Stunden 1 Minute 1 Sekunde"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gesprochen);
        EXPECT_EQ(dauerGesprochen(f.sekunden), f.gesprochen);
    }
}

} // namespace
} // namespace quirlex
