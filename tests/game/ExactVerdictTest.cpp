// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "Raetselfolge.h"
#include "solver/Loeser.h"
#include "term/GleicherWert.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace quirlex {
namespace {

const char* const Geloest = "Gratulation! Du hast das Rätsel gelöst!";
const char* const Falsch = "Leider ist der eingegebene Term nicht richtig.";

// Rows that are exactly right but whose value Wert got wrong by a rounding step, and a row
// of another value, played on the board.
TEST(ExactVerdict, ARightRowWinsWhateverWertRoundsTo) {
    struct Fall {
        skript::Versuch versuch;
        const char* raetsel;
        const char* ziel; // the target shown
        std::vector<std::string> reihe;
        const char* meldung;
    } const faelle[] = {
        {{{-1.7f, 6.7f, 8.4f, -3.6f}, "*+-", {4, 4}, {7, 8}},
         "(-1,7)*6,7+((8,4))-(-3,6)",
         "0,61",
         {"(", "(", "8,4", ")", ")", "-", "(-3,6)", "+", "(-1,7)", "*", "6,7"},
         Geloest},
        {{{2.9f, 1.6f, 1.2f, 0.1f}, "---", {0, 5}, {4, 8}},
         "(2,9-1,6)-(1,2)-0,1",
         "0",
         {"(", "(", "2,9", ")", ")", "-", "1,2", "-", "1,6", "-", "0,1"},
         Geloest},
        {{{2.9f, 1.6f, 1.2f, 0.1f}, "---", {0, 5}, {4, 8}},
         "(2,9-1,6)-(1,2)-0,1",
         "0",
         {"(", "2,9", "-", "(", "1,2", "-", "0,1", ")", ")", "-", "1,6"}, // 0,2
         Falsch},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.raetsel);
        Spiel spiel;
        spiel.starte();
        skript::versuch(spiel.zufall, f.versuch);
        skript::austeilen(spiel.zufall, skript::Reihenfolge);
        spiel.puzzle.M1();
        ASSERT_EQ(spiel.puzzle.stand().Raetsel.STerm(), f.raetsel);
        EXPECT_EQ(spiel.board.ergebnisCaption(), f.ziel);

        // Tile by tile, the first unused one with each caption.
        std::array<int, 11> kacheln{};
        std::array<bool, 11> benutzt{};
        for (std::size_t s = 0; s < 11; ++s) {
            int i = 0;
            while (benutzt[i] || spiel.board.atomCaption(i) != f.reihe[s]) {
                ++i;
                ASSERT_LT(i, 11) << f.reihe[s];
            }
            benutzt[i] = true;
            kacheln[s] = i;
        }
        ASSERT_TRUE(spiel.teste(kacheln));
        EXPECT_EQ(spiel.texte(), (std::vector<std::string>{f.meldung}));
    }
}

// An exact decimal m·10^-s, the value of a row by an evaluation of its own: recursive
// descent over the tokens, with none of Term's stacks or of Bruch.
struct Dezimal {
    __int128 m = 0;
    int s = 0;

    Dezimal skaliert(int auf) const {
        Dezimal d = *this;
        for (; d.s < auf; ++d.s) {
            d.m *= 10;
        }
        return d;
    }
    friend Dezimal operator+(const Dezimal& a, const Dezimal& b) {
        const int s = std::max(a.s, b.s);
        return {a.skaliert(s).m + b.skaliert(s).m, s};
    }
    friend Dezimal operator-(const Dezimal& a, const Dezimal& b) { return a + Dezimal{-b.m, b.s}; }
    friend Dezimal operator*(const Dezimal& a, const Dezimal& b) { return {a.m * b.m, a.s + b.s}; }
    friend bool operator==(const Dezimal& a, const Dezimal& b) {
        const int s = std::max(a.s, b.s);
        return a.skaliert(s).m == b.skaliert(s).m;
    }
};

// Terms of "+", "-", "*" and brackets, as every row of generated pieces is.
class Abstieg {
public:
    explicit Abstieg(const Term& term) : tokens_(term.atome()) {
        if (term.STerm().starts_with("-(")) {
            tokens_.insert(tokens_.begin(), "0"); // the leading "-" subtracts from 0
        }
    }

    Dezimal wert() { return summe(); }

private:
    Dezimal summe() {
        Dezimal w = produkt();
        while (p_ < tokens_.size() && (tokens_[p_] == "+" || tokens_[p_] == "-")) {
            const bool plus = tokens_[p_++] == "+";
            const Dezimal r = produkt();
            w = plus ? w + r : w - r;
        }
        return w;
    }
    Dezimal produkt() {
        Dezimal w = faktor();
        while (p_ < tokens_.size() && tokens_[p_] == "*") {
            ++p_;
            w = w * faktor();
        }
        return w;
    }
    Dezimal faktor() {
        const std::string& t = tokens_[p_++];
        if (t == "(") {
            const Dezimal w = summe();
            ++p_; // ")"
            return w;
        }
        Dezimal d;
        bool komma = false;
        for (const char c : t) {
            if (c == ',') {
                komma = true;
            } else if (c != '-') {
                d.m = d.m * 10 + (c - '0');
                d.s += komma ? 1 : 0;
            }
        }
        d.m = t.front() == '-' ? -d.m : d.m;
        return d;
    }

    std::vector<std::string> tokens_;
    std::size_t p_ = 0;
};

#ifdef __SANITIZE_ADDRESS__
constexpr int RaetselJeEinstellung = 40; // ten times slower there
#else
constexpr int RaetselJeEinstellung = 300;
#endif

// Over generated puzzles, every valid row of the pieces: the test accepts it exactly when
// its exact decimal value is the puzzle's, and the solver lists exactly the accepted rows.
class ExactVerdictProperty : public ::testing::TestWithParam<int> {};

TEST_P(ExactVerdictProperty, NoRightRowIsRejectedAndNoWrongOneAccepted) {
    Raetselfolge folge(GetParam(), 8 + GetParam());
    int falschAbgelehnt = 0;
    int falschAngenommen = 0;
    int wertIrrt = 0; // puzzles in which comparing Wert would misjudge a row
    for (int n = 0; n < RaetselJeEinstellung; ++n) {
        const std::array<std::string, 11> teile = folge.naechstes();
        const Term& raetsel = folge.raetsel();
        const Dezimal ziel = Abstieg(raetsel).wert();
        std::vector<Reihe> angenommen;
        bool irrt = false;
        Term versuch;
        GueltigeReihen(teile, [&](const Reihe& reihe) {
            std::string text;
            for (const std::string& teil : reihe) {
                text += teil;
            }
            versuch.STerm(text);
            const bool richtig = Abstieg(versuch).wert() == ziel;
            const bool urteil = versuch.IstGueltig() && gleicherWert(versuch, raetsel);
            falschAbgelehnt += richtig && !urteil;
            falschAngenommen += !richtig && urteil;
            irrt = irrt || (versuch.Wert() == raetsel.Wert()) != richtig;
            if (urteil) {
                angenommen.push_back(reihe);
            }
        });
        wertIrrt += irrt;
        ASSERT_FALSE(angenommen.empty()) << raetsel.STerm();
        ASSERT_EQ(Loesungen(teile, raetsel), angenommen) << raetsel.STerm();
    }
    EXPECT_EQ(falschAbgelehnt, 0);
    EXPECT_EQ(falschAngenommen, 0);
    std::cout << RaetselJeEinstellung << " puzzles with " << GetParam()
              << " decimal places; comparing Wert would misjudge rows in " << wertIrrt << "\n";
}

INSTANTIATE_TEST_SUITE_P(Stellen, ExactVerdictProperty, ::testing::Values(0, 1));

} // namespace
} // namespace quirlex
