#include "term/Dezimal.h"

#include <algorithm>
#include <array>
#include <limits>

namespace quirlex {
namespace {

constexpr std::array<std::int64_t, Dezimal::MaxStellen + 1> Zehnerpotenzen = [] {
    std::array<std::int64_t, Dezimal::MaxStellen + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) {
        p[i] = p[i - 1] * 10;
    }
    return p;
}();

// The most negative 64-bit value is left out, so that every value has its negation.
constexpr bool imBereich(std::int64_t ziffern) noexcept {
    return ziffern != std::numeric_limits<std::int64_t>::min();
}

// a's digits at `stellen` places, stellen >= a.stellen().
bool ausgerichtet(const Dezimal& a, int stellen, std::int64_t& ziffern) noexcept {
    return !__builtin_mul_overflow(a.ziffern(), Zehnerpotenzen[stellen - a.stellen()], &ziffern);
}

} // namespace

std::optional<Dezimal> Dezimal::aus(std::int64_t ziffern, int stellen) noexcept {
    if (!imBereich(ziffern) || stellen < 0 || stellen > MaxStellen) {
        return std::nullopt;
    }
    return Dezimal(ziffern, stellen);
}

std::optional<Dezimal> Dezimal::aus(const Bruch& bruch) noexcept {
    // The fewest places whose power of ten the (positive) denominator divides.
    for (int stellen = 0; stellen <= MaxStellen; ++stellen) {
        const Bruch::Ganz potenz = Zehnerpotenzen[stellen];
        if (potenz % bruch.nenner() == 0) {
            Bruch::Ganz ziffern = 0;
            if (__builtin_mul_overflow(bruch.zaehler(), potenz / bruch.nenner(), &ziffern) ||
                ziffern < std::numeric_limits<std::int64_t>::min() ||
                ziffern > std::numeric_limits<std::int64_t>::max()) {
                return std::nullopt;
            }
            return aus(static_cast<std::int64_t>(ziffern), stellen);
        }
    }
    return std::nullopt;
}

bool operator==(const Dezimal& a, const Dezimal& b) noexcept {
    // At the larger number of places, in 128 bits: |m|·10^18 stays below 2^123.
    const int stellen = std::max(a.stellen(), b.stellen());
    return static_cast<__int128>(a.ziffern()) * Zehnerpotenzen[stellen - a.stellen()] ==
           static_cast<__int128>(b.ziffern()) * Zehnerpotenzen[stellen - b.stellen()];
}

std::optional<Dezimal> operator+(const Dezimal& a, const Dezimal& b) noexcept {
    const int stellen = std::max(a.stellen(), b.stellen());
    std::int64_t links = 0;
    std::int64_t rechts = 0;
    std::int64_t summe = 0;
    if (!ausgerichtet(a, stellen, links) || !ausgerichtet(b, stellen, rechts) ||
        __builtin_add_overflow(links, rechts, &summe)) {
        return std::nullopt;
    }
    return Dezimal::aus(summe, stellen);
}

std::optional<Dezimal> operator-(const Dezimal& a, const Dezimal& b) noexcept {
    // Every value in the range has its negation.
    const std::optional<Dezimal> minusB = Dezimal::aus(-b.ziffern(), b.stellen());
    return minusB ? a + *minusB : std::nullopt;
}

std::optional<Dezimal> operator*(const Dezimal& a, const Dezimal& b) noexcept {
    std::int64_t produkt = 0;
    if (__builtin_mul_overflow(a.ziffern(), b.ziffern(), &produkt)) {
        return std::nullopt;
    }
    return Dezimal::aus(produkt, a.stellen() + b.stellen());
}

bool DezimalArithmetik::anwenden(char op, Dezimal& links, const Dezimal& rechts) noexcept {
    std::optional<Dezimal> ergebnis;
    switch (op) {
    case '*':
        ergebnis = links * rechts;
        break;
    case '+':
        ergebnis = links + rechts;
        break;
    case '-':
        ergebnis = links - rechts;
        break;
    default:
        return false;
    }
    if (!ergebnis) {
        return false;
    }
    links = *ergebnis;
    return true;
}

} // namespace quirlex
