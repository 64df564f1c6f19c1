// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Draws.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace quirlex {
namespace {

// The rows follow one path: a draw u becomes (2·u - 1)·max, is rounded to the given places with
// halves to even, steps back towards 0 if that went beyond max, and is written with a decimal
// comma, in brackets when negative. For u = 0,35 and max = 10 that is -0,3·10 = -3, written
// "(-3)".
TEST(NumberPiece, MapsADrawToARoundedNumberWithinTheMagnitude) {
    struct Fall {
        float u;
        float max;
        int stellen;
        std::string teil;
        const char* warum;
    } const faelle[] = {
        {0.0f, 10, 0, "(-10)", "the lowest draw gives -MaxBetrag"},
        {0.6f, 10, 0, "2", "a positive number stands bare"},
        {0.35f, 10, 0, "(-3)", "a negative number in brackets"},
        {0.49f, 10, 0, "0", "-0,2 rounds to -0, which is 0, never (-0)"},
        {0.5f, 10, 0, "0", "the middle draw"},
        {0.96875f, 8, 0, "8", "7,5 rounds to the even 8, the maximum itself"},
        {0.625f, 2, 0, "0", "0,5 rounds to the even 0"},
        {0.875f, 2, 0, "2", "1,5 rounds to the even 2"},
        {0.0f, 3.5f, 0, "(-3)", "-3,5 rounds to -4, beyond the magnitude: one step back"},
        {0.999f, 3.5f, 0, "3", "just below 3,5"},
        {0.0f, 0.05f, 1, "0", "-0,05 rounds to -0,1 beyond 0,05: back to 0"},
        {0.6225f, 10, 1, "2,5", "2,45f is 2,4500000477 exactly, so it rounds up"},
        {0.515f, 10, 1, "0,3", "0,3 as float written with 7 digits, not 0,300000011920929"},
        {0.42f, 10, 1, "(-1,6)", "a negative decimal in brackets"},
        {0.6f, 10, 1, "2", "a whole number shows no comma"},
        {0.4975f, 10, 1, "0", "just above -0,05 rounds to -0"},
        {0.3f, 0, 0, "0", "MaxBetrag 0"},
        {0.7f, 0, 1, "0", "MaxBetrag 0, one place"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.warum);
        EXPECT_EQ(numberPiece(f.u, f.max, f.stellen), f.teil);
    }
}

// The expected value is (2·u - 1)·max, worked out exactly and rounded to float once. The highest
// draw is 1 - 2^-24, which gives 10 - 1,25·2^-20; floats lie 2^-20 apart there, so the result is
// 10 - 2^-20, still below 10.
TEST(SpannedDraw, RoundsTheExactValueOnce) {
    struct Fall {
        float u;
        float max;
        float v;
        const char* warum;
    } const faelle[] = {
        {0.0f, 10, -10, "the lowest draw"},
        {0.5f, 10, 0, "the middle"},
        {std::nextafter(1.0f, 0.0f), 10, 0x1.3ffffep+3f,
         "the highest draw stays below the maximum"},
        {0.3f, 0, 0, "MaxBetrag 0"},
        // The exact value lies 3,5·10^-17 above the midpoint -0x1.800dc7p+0 of two floats:
        // rounded to double first, it lands on the midpoint and then on the even float below.
        {0x1.ffed9ep-25f, 0x1.800dcap+0f, -0x1.800dc6p+0f, "one rounding, not two"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.warum);
        // EXPECT_EQ allows no tolerance, which the last row needs: its right answer and the twice
        // rounded -0x1.800dc8p+0 are neighbouring floats. It does take -0 for 0, so the sign of a
        // zero is not checked.
        EXPECT_EQ(spannedDraw(f.u, f.max), f.v);
    }
}

// Each border belongs to the upper third. nextafter towards 0 gives the largest float below a
// border, so the rows on either side of it are one float apart and a border moved by a single step
// fails.
TEST(OperatorPiece, SplitsTheDrawsInThirdsAtTheFloatThirds) {
    struct Fall {
        float u;
        const char* op;
    } const faelle[] = {
        {0.0f, "+"},        {std::nextafter(1.0f / 3.0f, 0.0f), "+"},
        {1.0f / 3.0f, "-"}, {std::nextafter(2.0f / 3.0f, 0.0f), "-"},
        {2.0f / 3.0f, "*"}, {std::nextafter(1.0f, 0.0f), "*"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.u);
        EXPECT_EQ(operatorPiece(f.u), f.op);
    }
}

// The positions come from the exact scaled draw: in single precision some draws would
// round onto a half and land one position off, and in double the tiniest ones would.
TEST(Positions, TakeTheNearestIntegerOfTheExactValue) {
    const float Kleinste = std::numeric_limits<float>::denorm_min();
    // One table serves all three mappings through a function pointer. Its noexcept is part of the
    // type, so a mapping that could throw would no longer compile here.
    struct Fall {
        const char* was;
        int (*abbildung)(float) noexcept;
        float u;
        int position;
    } const faelle[] = {
        {"opening, lowest", openingPosition, 0.0f, 0},
        {"opening, 0,5 to the even 0", openingPosition, 0.125f, 0},
        {"opening, 1,5 to the even 2", openingPosition, 0.25f, 2},
        {"opening, highest", openingPosition, std::nextafter(1.0f, 0.0f), 7},
        {"closing, lowest", closingPosition, 0.0f, 2},
        {"closing, 2,5 + 2^-24 is 3 (2 in float)", closingPosition, std::ldexp(1.0f, -27), 3},
        {"closing, 3,5 to the even 4", closingPosition, 0.125f, 4},
        {"closing, highest", closingPosition, std::nextafter(1.0f, 0.0f), 10},
        // 8·u + 2,5 rounds to 2,5 in double for these, and halves to even then gave 2.
        {"closing, 2^-60 is 3", closingPosition, std::ldexp(1.0f, -60), 3},
        {"closing, smallest float is 3", closingPosition, Kleinste, 3},
        {"opening, 2^-60", openingPosition, std::ldexp(1.0f, -60), 0},
        {"opening, smallest float", openingPosition, Kleinste, 0},
        {"deal, lowest", dealIndex, 0.0f, 0},
        {"deal, 1/11 as float lies above 1/11: 1 (0 in float)", dealIndex, 1.0f / 11.0f, 1},
        {"deal, just below 2/11", dealIndex, std::nextafter(2.0f / 11.0f, 0.0f), 1},
        {"deal, highest", dealIndex, std::nextafter(1.0f, 0.0f), 10},
        {"deal, 2^-60", dealIndex, std::ldexp(1.0f, -60), 0},
        {"deal, smallest float", dealIndex, Kleinste, 0},
    };
    // The rows fit 8·u - 0,5 for opening, 8·u + 2,5 for closing and 11·u - 0,5 for the deal, with
    // halves to even. So closing gives 2 only for the draw 0: any larger draw, however small, lies
    // above 2,5 and gives at least 3.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(f.abbildung(f.u), f.position);
    }
}

} // namespace
} // namespace quirlex
