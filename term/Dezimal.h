#pragma once

#include "term/Bruch.h"

#include <cstdint>
#include <optional>

namespace quirlex {

// An exact decimal number m·10^-s with |m| < 2^63 and 0 <= s <= 18: sums, differences and
// products of number tokens without the gcd that every step of Bruch takes. The range is
// chosen so that Bruch holds every result too, with the same value: a reduced numerator and
// denominator never exceed |m| and 10^s. A step whose result leaves the range reports
// std::nullopt instead of rounding.
class Dezimal {
public:
    static constexpr int MaxStellen = 18;

    constexpr Dezimal() noexcept = default; // 0

    // ziffern·10^-stellen; nullopt beyond the range.
    static std::optional<Dezimal> aus(std::int64_t ziffern, int stellen) noexcept;
    // The value of a fraction; nullopt for one that is no decimal of the range.
    static std::optional<Dezimal> aus(const Bruch& bruch) noexcept;

    std::int64_t ziffern() const noexcept { return ziffern_; }
    int stellen() const noexcept { return stellen_; }

    // Equal values, whatever their number of places: 2,50 == 2,5.
    friend bool operator==(const Dezimal& a, const Dezimal& b) noexcept;

private:
    constexpr Dezimal(std::int64_t ziffern, int stellen) noexcept
        : ziffern_(ziffern), stellen_(stellen) {}

    std::int64_t ziffern_ = 0;
    int stellen_ = 0;
};

std::optional<Dezimal> operator+(const Dezimal& a, const Dezimal& b) noexcept;
std::optional<Dezimal> operator-(const Dezimal& a, const Dezimal& b) noexcept;
std::optional<Dezimal> operator*(const Dezimal& a, const Dezimal& b) noexcept;

// Exact steps for Stapelrechnung: a quotient is rarely a decimal, and "^" has no exact value
// here, so both end the evaluation.
struct DezimalArithmetik {
    using Zahl = Dezimal;
    static bool anwenden(char op, Dezimal& links, const Dezimal& rechts) noexcept;
    static bool festhalten(Dezimal&) noexcept { return true; }
};

} // namespace quirlex
