// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Draws.h"

#include "runtime/NumberText.h"
#include "runtime/Rounding.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quirlex {

// The product of two floats is exact in double; so is the difference for every u that the
// clock source draws. For a tiny u it may not be: the remainder (TwoSum) and a step to the
// odd neighbour then keep the rounding to float the only one.
float spannedDraw(float u, float max) noexcept {
    const double produkt = 2.0 * static_cast<double>(u) * static_cast<double>(max);
    const double minus = -static_cast<double>(max);
    double summe = produkt + minus;
    const double b = summe - produkt;
    const double rest = (produkt - (summe - b)) + (minus - b);
    if (rest != 0 && (std::bit_cast<std::uint64_t>(summe) & 1) == 0) {
        summe = std::nextafter(summe, rest > 0 ? std::numeric_limits<double>::infinity()
                                               : -std::numeric_limits<double>::infinity());
    }
    return static_cast<float>(summe);
}

std::string numberPiece(float u, float maxBetrag, int stellen) {
    float zahl = roundToPlaces(spannedDraw(u, maxBetrag), stellen);
    if (std::fabs(zahl) > maxBetrag) {
        // Halves to even can round past the largest magnitude (-3.5 to -4 with no places);
        // one step back towards zero keeps the promise to the player.
        const float schritt = stellen > 0 ? 0.1f : 1.0f;
        zahl = roundToPlaces(zahl - std::copysign(schritt, zahl), stellen);
    }
    // The number goes through its 7-digit text, so 0.3f gives 0,3 and not 0,300000011920929.
    const double wert = readNumber(singleText(zahl));
    if (wert >= 0) {
        return numberText(wert);
    }
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "(" + text.
    std::string geklammert = "(";
    geklammert += numberText(wert);
    geklammert += ')';
    return geklammert;
}

std::string operatorPiece(float u) {
    constexpr float EinDrittel = 1.0f / 3.0f;
    constexpr float ZweiDrittel = 2.0f / 3.0f;
    return u < EinDrittel ? "+" : u < ZweiDrittel ? "-" : "*";
}

namespace {

// The integer nearest to scale·u + shift + 1/2, halves to even, exact for every float u.
// The product of a float and a scale of at most 4 bits is exact in double, and so are its
// whole and fractional parts; adding the half is not for a tiny u (8·2^-60 + 2,5 rounds to
// 2,5), so the half is never added: a fraction above 0 lifts to the next integer, none at
// all lies midway.
int nearestAboveHalf(float u, double scale, int shift) noexcept {
    const double skaliert = scale * static_cast<double>(u);
    const double ganz = std::floor(skaliert);
    const int unten = static_cast<int>(ganz) + shift;
    if (skaliert > ganz) {
        return unten + 1;
    }
    return unten % 2 == 0 ? unten : unten + 1;
}

} // namespace

// In single precision some of these draws would land on a half and round one position
// off; in double the tiniest ones would.

int openingPosition(float u) noexcept {
    return nearestAboveHalf(u, 8, -1); // 8·u − 0,5
}

int closingPosition(float u) noexcept {
    return nearestAboveHalf(u, 8, 2); // 8·u + 2,5
}

int dealIndex(float u) noexcept {
    return nearestAboveHalf(u, 11, -1); // 11·u − 0,5
}

} // namespace quirlex
