// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Rounding.h"

#include "runtime/NumberText.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace quirlex {
namespace {

// Halves go to even, judged on the float's exact value: 0.25f and 0.75f are exact halves,
// while 0.35f, 0.45f and 9.95f lie just below theirs.
TEST(RoundToPlaces, HalvesToEvenOnTheExactValue) {
    const struct {
        float value;
        int places;
        float rounded;
    } cases[] = {
        {0.0f, 0, 0.0f},     {0.4f, 0, 0.0f},   {0.5f, 0, 0.0f},    {1.5f, 0, 2.0f},
        {2.5f, 0, 2.0f},     {3.5f, 0, 4.0f},   {2.5001f, 0, 3.0f}, {-0.5f, 0, -0.0f},
        {-1.5f, 0, -2.0f},   {-2.5f, 0, -2.0f}, {-9.5f, 0, -10.0f}, {9.999f, 0, 10.0f},
        {-10.0f, 0, -10.0f}, {0.25f, 1, 0.2f},  {0.75f, 1, 0.8f},   {-0.25f, 1, -0.2f},
        {-0.75f, 1, -0.8f},  {0.35f, 1, 0.3f},  {0.45f, 1, 0.4f},   {0.65f, 1, 0.6f},
        {0.15f, 1, 0.2f},    {9.95f, 1, 9.9f},  {1.05f, 1, 1.0f},   {0.05f, 1, 0.1f},
        {2.5f, 1, 2.5f},     {-7.0f, 1, -7.0f}, {9.96f, 1, 10.0f},  {-9.96f, 1, -10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.places << " places");
        EXPECT_EQ(roundToPlaces(c.value, c.places), c.rounded);
    }
}

// Every tenth from -100 to 100 comes out as the float nearest to it, as the number it
// stands for, not a neighbour from a second rounding.
TEST(RoundToPlaces, OnePlaceGivesTheFloatNearestTheTenth) {
    for (int k = -1000; k <= 1000; ++k) {
        const std::string text = std::to_string(k / 10) + "." + std::to_string(std::abs(k % 10));
        const std::string signedText = (k < 0 && k > -10 ? "-" : "") + text;
        float nearest = 0;
        std::from_chars(signedText.data(), signedText.data() + signedText.size(), nearest);
        // Anything within a hundredth of the tenth rounds to it.
        for (const float offset : {-0.01f, 0.0f, 0.01f}) {
            const float value = nearest + offset;
            ASSERT_EQ(roundToPlaces(value, 1), nearest) << signedText << " + " << offset;
        }
    }
}

// A draw that rounds to zero from below is written as "0", never as a negative number.
TEST(RoundToPlaces, NegativeZeroIsWrittenAsZero) {
    EXPECT_EQ(singleText(roundToPlaces(-0.04f, 1)), "0");
    EXPECT_EQ(numberText(roundToPlaces(-0.4f, 0)), "0");
}

// The same bits as the maths library's nearbyint: halves, the last values below a half, the
// edge at 2^52 where the units bit is the last, zeros of both signs, NaN and the infinities.
TEST(RoundHalfEven, GivesTheBitsOfNearbyint) {
    const double werte[] = {0.0,
                            -0.0,
                            0.5,
                            -0.5,
                            0.49999999999999994,
                            -0.49999999999999994,
                            1.5,
                            2.5,
                            -2.5,
                            -0.4,
                            4.9406564584124654e-324,
                            -4.9406564584124654e-324,
                            1e15 + 0.5,
                            0x1p52 - 0.5,
                            -(0x1p52 - 0.5),
                            0x1p52 - 1.5,
                            0x1p52,
                            0x1p52 + 1,
                            0x1p53 + 2,
                            1.7976931348623157e308,
                            -1.7976931348623157e308,
                            INFINITY,
                            -INFINITY,
                            NAN};
    for (const double wert : werte) {
        SCOPED_TRACE(testing::Message() << wert);
        const double erwartet = std::nearbyint(wert);
        const double gerundet = roundHalfEven(wert);
        if (std::isnan(erwartet)) {
            EXPECT_TRUE(std::isnan(gerundet));
        } else {
            EXPECT_EQ(gerundet, erwartet);
            EXPECT_EQ(std::signbit(gerundet), std::signbit(erwartet));
        }
    }
    // Every quarter from -1000 to 1000, the halves among them.
    for (int k = -4000; k <= 4000; ++k) {
        ASSERT_EQ(roundHalfEven(k / 4.0), std::nearbyint(k / 4.0)) << k << " quarters";
    }
}

TEST(NearestInteger, HalvesToEven) {
    const struct {
        double value;
        int nearest;
    } cases[] = {
        {0.0, 0},       {0.49, 0},  {0.5, 0},         {1.5, 2},           {2.5, 2},
        {3.5, 4},       {-0.5, 0},  {-1.5, -2},       {-2.5, -2},         {-0.51, -1},
        {7.4999995, 7}, {10.5, 10}, {32767.4, 32767}, {-32768.0, -32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(nearestInteger(c.value), c.nearest);
    }
}

} // namespace
} // namespace quirlex
