#include "game/Draws.h"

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
    return wert < 0 ? "(" + numberText(wert) + ")" : numberText(wert);
}

std::string operatorPiece(float u) {
    constexpr float EinDrittel = 1.0f / 3.0f;
    constexpr float ZweiDrittel = 2.0f / 3.0f;
    return u < EinDrittel ? "+" : u < ZweiDrittel ? "-" : "*";
}

// The scaled draws below are exact in double for every float u; in single precision some
// land on a half and round one position off.

int openingPosition(float u) noexcept {
    return nearestInteger(8.0 * u - 0.5);
}

int closingPosition(float u) noexcept {
    return nearestInteger(8.0 * u + 2.5);
}

int dealIndex(float u) noexcept {
    return nearestInteger(11.0 * u - 0.5);
}

} // namespace quirlex
