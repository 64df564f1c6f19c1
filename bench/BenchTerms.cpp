// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchTerms.h"

#include "fuzz/WorkingList.h"
#include "runtime/NumberText.h"
#include "runtime/Rounding.h"
#include "term/Term.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace quirlex::bench {
namespace {

using Pieces = std::vector<std::string>;

// How many "(" stand before and ")" after each of the four numbers.
struct Layout {
    std::array<int, 4> opening;
    std::array<int, 4> closing;
};

std::string joined(const Pieces& pieces) {
    std::string text;
    for (const std::string& p : pieces) {
        text += p;
    }
    return text;
}

// Puts each number between its brackets and an operator after all but the last. Opening {1, 1, 0,
// 0} with closing {0, 0, 1, 1} gives "(a+(b+c)+d)"; two bracket pairs make 4 + 3 + 4 = 11 pieces.
Pieces piecesOf(const Layout& layout, const std::array<std::string, 4>& numbers,
                const std::array<std::string, 3>& operators) {
    Pieces pieces;
    for (std::size_t i = 0; i < 4; ++i) {
        pieces.insert(pieces.end(), static_cast<std::size_t>(layout.opening[i]), "(");
        pieces.push_back(numbers[i]);
        pieces.insert(pieces.end(), static_cast<std::size_t>(layout.closing[i]), ")");
        if (i < 3) {
            pieces.push_back(operators[i]);
        }
    }
    return pieces;
}

// Every placement of two bracket pairs around four numbers that makes a valid term.
std::vector<Layout> validLayouts() {
    // The ways to spread two brackets over four numbers. The loop bounds keep the last count from
    // going negative, and there are 10 ways, so 100 pairs of opening and closing are tried below.
    std::vector<std::array<int, 4>> twos;
    for (int a = 0; a <= 2; ++a) {
        for (int b = 0; a + b <= 2; ++b) {
            for (int c = 0; a + b + c <= 2; ++c) {
                twos.push_back({a, b, c, 2 - a - b - c});
            }
        }
    }
    std::vector<Layout> layouts;
    Term term;
    for (const auto& opening : twos) {
        for (const auto& closing : twos) {
            const Layout layout{opening, closing};
            // Numbers and operators are the same for each try, so the verdict depends on the
            // bracket placement alone.
            term.STerm(joined(piecesOf(layout, {"1", "1", "1", "1"}, {"+", "+", "+"})));
            if (term.IstGueltig()) {
                layouts.push_back(layout);
            }
        }
    }
    return layouts;
}

// Deals random puzzles from one seeded engine that next() and shuffled() share. The same seed and
// the same order of calls repeat the same terms; an added or moved call shifts the draws after it.
class PuzzleMaker {
public:
    explicit PuzzleMaker(std::uint32_t seed) : engine_(seed), layouts_(validLayouts()) {}

    Pieces next(int stellen) {
        std::array<std::string, 4> numbers;
        for (std::string& n : numbers) {
            // Maps a draw from [0, 1) to [-10, 10) before rounding: 0.75 becomes 5.
            const float v = roundToPlaces(2 * draw() * kMaxBetrag - kMaxBetrag, stellen);
            // Reading the text back makes c the double for the written digits rather than the
            // widened float, which for 0.1f would be about 0.1000000015.
            const double c = readNumber(singleText(v));
            n = numberText(c);
            // The brackets of a negative number belong to its piece, so the count of pieces stays
            // the same and a shuffle cannot part the sign from its number.
            if (c < 0) {
                n = '(' + n + ')';
            }
        }
        static const char* kOperators[] = {"+", "-", "*"};
        std::array<std::string, 3> operators;
        for (std::string& o : operators) {
            // A draw of 0.5 gives 1.5, cut to index 1, the minus; min holds the index to the last
            // operator.
            o = kOperators[std::min(2, static_cast<int>(draw() * 3))];
        }
        const auto layout = static_cast<std::size_t>(draw() * static_cast<float>(layouts_.size()));
        return piecesOf(layouts_[layout], numbers, operators);
    }

    // Takes the pieces by value, so a caller can shuffle the same puzzle again and again.
    std::string shuffled(Pieces pieces) {
        std::shuffle(pieces.begin(), pieces.end(), engine_);
        return joined(pieces);
    }

private:
    static constexpr float kMaxBetrag = 10;

    // The upper 24 of the engine's 32 bits fit a float exactly, so the result can be 0 but never
    // 1, which keeps the layout index in range.
    float draw() { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }

    std::mt19937 engine_;
    std::vector<Layout> layouts_;
};

// Term only supplies the atoms and its stored text; validity and value come from the working list,
// so the expected result does not rest on Term's own verdict.
BenchTerm judged(std::string text) {
    Term term;
    term.STerm(text);
    const WorkingListResult r = evaluateByWorkingList(term.atome(), term.STerm().starts_with("-("));
    return {std::move(text), r.valid, r.value};
}

} // namespace

std::vector<BenchTerm> validPuzzleTerms() {
    PuzzleMaker maker(11);
    std::vector<BenchTerm> terms;
    // Gives 500 terms: 400 as dealt, and one reshuffled row for every fourth puzzle. Odd puzzles
    // have one decimal place, so those rows, from even ones, use whole numbers.
    for (int i = 0; i < 400; ++i) {
        const Pieces pieces = maker.next(i % 2);
        terms.push_back(judged(joined(pieces)));
        if (i % 4 == 0) {
            // A valid row laid from the same tiles, found by reshuffling.
            for (;;) {
                BenchTerm row = judged(maker.shuffled(pieces));
                if (row.valid) {
                    terms.push_back(std::move(row));
                    break;
                }
            }
        }
    }
    return terms;
}

std::vector<BenchTerm> playerRows() {
    PuzzleMaker maker(12);
    std::vector<BenchTerm> rows;
    for (int i = 0; i < 500; ++i) {
        // One shuffle per puzzle, kept whether it is valid or not.
        rows.push_back(judged(maker.shuffled(maker.next(i % 2))));
    }
    return rows;
}

BenchTerm nestedText(int length) {
    // Each level costs four characters, "(1+" and ")", and adds 1 to the value; one to four
    // characters remain for the innermost number. Length 1000 gives 249 levels around "1000" and
    // the value 1249. The length must be at least 1.
    const int levels = (length - 1) / 4;
    std::string text;
    for (int i = 0; i < levels; ++i) {
        text += "(1+";
    }
    // The innermost number pads the text to its length: 1, 10, 100 or 1000.
    const int zeros = (length - 1) % 4;
    text += '1';
    text.append(static_cast<std::size_t>(zeros), '0');
    text.append(static_cast<std::size_t>(levels), ')');
    double inner = 1;
    for (int i = 0; i < zeros; ++i) {
        inner *= 10;
    }
    return {std::move(text), true, levels + inner};
}

BenchTerm sumText(int length) {
    // "1+1+...+1" has an odd length; an even one starts with 10.
    const bool even = length % 2 == 0;
    // Length 7 gives "1+1+1+1" with the value 4. Length 8 gives "10+1+1+1", also four numbers,
    // where the leading 10 adds 9 for a value of 13.
    const int count = even ? length / 2 : (length + 1) / 2;
    std::string text = even ? "10" : "1";
    for (int i = 1; i < count; ++i) {
        text += "+1";
    }
    return {std::move(text), true, count + (even ? 9.0 : 0.0)};
}

// Works on its own copy, so the caller's text keeps its commas.
std::string withDecimalPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

} // namespace quirlex::bench
