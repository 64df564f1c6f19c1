// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Raetselcode.h"

#include "puzzle/Klammerbilder.h"
#include "puzzle/Raetselmacher.h"
#include "puzzle/Tagesraetsel.h"
#include "runtime/NumberText.h"
#include "term/GleicherWert.h"
#include "term/Term.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace quirlex {
namespace {

std::string code(const Raetselinhalt& inhalt) {
    const std::optional<std::string> c = RaetselcodeVon(inhalt);
    EXPECT_TRUE(c.has_value()) << inhalt.term();
    return c.value_or("");
}

// Symbols with a check symbol that fits them.
std::string mitPruefzeichen(const std::string& symbole) {
    return symbole + RaetselcodePruefzeichen(symbole);
}

// The puzzles of generation, each setting a stream of its own, read back from their codes.
TEST(Raetselcode, EveryGeneratedPuzzleReadsBackFromItsCode) {
    const Vorgaben einstellungen[] = {{10, 0}, {10, 1}};
    for (const Vorgaben& vorgaben : einstellungen) {
        SCOPED_TRACE(vorgaben.Stellen);
        TagesZufall zufall(static_cast<std::uint64_t>(vorgaben.Stellen) + 17);
        const std::size_t laenge = vorgaben.Stellen == 0 ? 13 : 15;
        for (int n = 0; n < 100'000; ++n) {
            const Raetselinhalt inhalt = RaetselMachen(zufall, vorgaben);
            const std::string symbole = code(inhalt);
            ASSERT_EQ(symbole.size(), laenge) << inhalt.term();
            const Codelesung lesung = RaetselcodeLesen(RaetselcodeZeigen(symbole));
            ASSERT_TRUE(lesung.inhalt) << symbole << ": " << lesung.fehler;
            ASSERT_EQ(*lesung.inhalt, inhalt) << symbole;
        }
    }
}

// The codes of a few puzzles as they stand today: later versions must read them the same.
TEST(Raetselcode, PinnedCodesKeepTheirPuzzles) {
    struct Fall {
        const char* code;
        Raetselinhalt inhalt;
        const char* ziel;
    };
    const Fall faelle[] = {
        {"001G-WC26-H7CW-W",
         {{"(", "2", "+", "3", ")", "*", "(", "4", "-", "1", ")"},
          {"(", "2", "+", "3", ")", "*", "(", "4", "-", "1", ")"},
          0},
         "15"},
        {"195Z-RMCW-SXCP-JDY",
         {{"(", "2,5", "+", "(-3)", ")", "*", "(", "10", "-", "(-10)", ")"},
          {")", "(", "10", "*", "-", "2,5", "(-10)", "(", "+", ")", "(-3)"},
          1},
         "-10"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        EXPECT_EQ(RaetselcodeZeigen(code(f.inhalt)), f.code);
        const Codelesung lesung = RaetselcodeLesen(f.code);
        ASSERT_TRUE(lesung.inhalt) << lesung.fehler;
        EXPECT_EQ(*lesung.inhalt, f.inhalt);
        Term term;
        term.STerm(lesung.inhalt->term());
        ASSERT_TRUE(term.IstGueltig());
        EXPECT_EQ(wertText(term), f.ziel);
    }
}

// A player types a code as it comes: in lower case, with spaces or without hyphens, and
// with O, I and L where the code has 0, 1 and 1.
TEST(Raetselcode, ReadsACodeAsAPlayerTypesIt) {
    struct Paar {
        const char* getippt;
        const char* code;
    };
    const Paar paare[] = {
        {"195zrmcwsxcpjdy", "195Z-RMCW-SXCP-JDY"},
        {" 195Z RMCW SXCP JDY ", "195Z-RMCW-SXCP-JDY"},
        {"I95Z-RMCW-SXCP-JDY", "195Z-RMCW-SXCP-JDY"},
        {"l95z-rmcw-sxcp-jdy", "195Z-RMCW-SXCP-JDY"},
        {"195Z--RMCW\tSXCP-JDY", "195Z-RMCW-SXCP-JDY"},
        {"OO1G WC26 H7CW W", "001G-WC26-H7CW-W"},
        {"013h fq5g p3a0 r", "013H-FQ5G-P3A0-R"},
        // Dashes and spaces as chat programs and word processors turn them: en and em dash,
        // minus sign, no-break, narrow and ideographic space, soft hyphen, zero-width space,
        // byte order mark.
        {"195Z\u2013RMCW\u2013SXCP\u2013JDY", "195Z-RMCW-SXCP-JDY"},
        {"195Z\u2014RMCW\u2212SXCP\u2010JDY", "195Z-RMCW-SXCP-JDY"},
        {"195Z\u00A0RMCW\u202FSXCP\u3000JDY", "195Z-RMCW-SXCP-JDY"},
        {"\uFEFF195Z\u00ADRMCW\u200BSXCP-JDY\r\n", "195Z-RMCW-SXCP-JDY"},
        {"00F3\u2013NRHW\u2013Z946\u2013B", "00F3-NRHW-Z946-B"},
    };
    for (const Paar& paar : paare) {
        SCOPED_TRACE(paar.getippt);
        const Codelesung richtig = RaetselcodeLesen(paar.code);
        ASSERT_TRUE(richtig.inhalt) << richtig.fehler;
        const Codelesung lesung = RaetselcodeLesen(paar.getippt);
        ASSERT_TRUE(lesung.inhalt) << lesung.fehler;
        EXPECT_EQ(*lesung.inhalt, *richtig.inhalt);
    }
}

TEST(Raetselcode, IsSpelledSymbolBySymbolForTheEar) {
    const struct {
        const char* text;
        const char* buchstabiert;
    } faelle[] = {
        {"00F3-NRHW-Z946-B", "0 0 F 3, N R H W, Z 9 4 6, B"},
        {"10F3-NRHW-Z946-BX7", "1 0 F 3, N R H W, Z 9 4 6, B X 7"},
        // As typed: spaces part groups too, and doubled or outer ones say nothing.
        {" ab  c-", "a b, c"},
        {"--", ""},
        // Dashes and spaces of every kind part groups, as the reading skips them.
        {"00F3\u2013NRHW\u00A0Z946\u2014B", "0 0 F 3, N R H W, Z 9 4 6, B"},
        // A character beyond ASCII is said whole, never split into bytes.
        {"Ä#ö", "Ä # ö"},
        {"", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(RaetselcodeBuchstabiert(f.text), f.buchstabiert);
    }
}

// Every text that is no code gets a message that says why.
TEST(Raetselcode, RefusesWhatIsNoCodeAndSaysWhy) {
    // The largest number that 11 symbols hold: far more than the puzzles of version 1.
    const std::string zuGross = mitPruefzeichen("0ZZZZZZZZZZZ");
    struct Fall {
        std::string text;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"", "Das ist kein Rätselcode: Es wurde nichts eingegeben."},
        {" - -", "Das ist kein Rätselcode: Es wurde nichts eingegeben."},
        {"001G-WC26-H7CU-W", "Das Zeichen „U“ kommt in keinem Rätselcode vor. Ein Rätselcode "
                             "besteht aus Ziffern und Buchstaben außer U."},
        {"001G.WC26", "Das Zeichen „.“ kommt in keinem Rätselcode vor. Ein Rätselcode besteht "
                      "aus Ziffern und Buchstaben außer U."},
        {"001G-WC26-H7CW-Ä", "Das Zeichen „Ä“ kommt in keinem Rätselcode vor. Ein Rätselcode "
                             "besteht aus Ziffern und Buchstaben außer U."},
        {"001G→WC26", "Das Zeichen „→“ kommt in keinem Rätselcode vor. Ein Rätselcode "
                      "besteht aus Ziffern und Buchstaben außer U."},
        {"001G\aWC26", "Das Steuerzeichen U+0007 kommt in keinem Rätselcode vor. Ein Rätselcode "
                       "besteht aus Ziffern und Buchstaben außer U."},
        {"001G\xC2\x9BWC26", "Das Steuerzeichen U+009B kommt in keinem Rätselcode vor. Ein "
                             "Rätselcode besteht aus Ziffern und Buchstaben außer U."},
        {"001G\xFFWC26", "Ein Rätselcode besteht nur aus Ziffern und Buchstaben außer U."},
        {"001G\xE2\x80WC26", "Ein Rätselcode besteht nur aus Ziffern und Buchstaben außer U."},
        // A later version is named only for a code that is sound but for its version.
        {mitPruefzeichen("201GWC26H7CW"), "Dieser Rätselcode ist von Version 2. Diese Version "
                                          "von Quirlex kennt nur Rätselcodes der Version 1."},
        {mitPruefzeichen("Z01GWC26H7CW00"), "Dieser Rätselcode ist von Version 16. Diese "
                                            "Version von Quirlex kennt nur Rätselcodes der "
                                            "Version 1."},
        // A real code with its first symbol mistyped; texts that are no code at all.
        {"20F3-NRHW-Z946-B", "Das Prüfzeichen am Ende passt nicht zum Rätselcode: Ein Zeichen "
                             "ist falsch oder zwei Zeichen sind vertauscht."},
        {"201G-WC26-H7CW-W", "Das Prüfzeichen am Ende passt nicht zum Rätselcode: Ein Zeichen "
                             "ist falsch oder zwei Zeichen sind vertauscht."},
        {"hallo welt", "Der Rätselcode ist zu kurz: Er hat 9 Zeichen, ein Rätselcode hat 13 "
                       "oder 15."},
        {"abc", "Der Rätselcode ist zu kurz: Er hat 3 Zeichen, ein Rätselcode hat 13 oder 15."},
        {"Z", "Der Rätselcode ist zu kurz: Er hat 1 Zeichen, ein Rätselcode hat 13 oder 15."},
        {std::string(600, 'a'), "Der Rätselcode ist zu lang: Er hat 600 Zeichen, ein "
                                "Rätselcode hat 13 oder 15."},
        {"001G-WC26-H7CW", "Der Rätselcode ist zu kurz: Er hat 12 Zeichen, ein Rätselcode, der "
                           "mit „0“ beginnt, hat 13."},
        {"001G-WC26-H7CW-WW", "Der Rätselcode ist zu lang: Er hat 14 Zeichen, ein Rätselcode, "
                              "der mit „0“ beginnt, hat 13."},
        {"001G-WC26-H7CW-W00", "Der Rätselcode ist zu lang: Er hat 15 Zeichen, ein Rätselcode, "
                               "der mit „0“ beginnt, hat 13."},
        {"101G-WC26-H7CW-W", "Der Rätselcode ist zu kurz: Er hat 13 Zeichen, ein Rätselcode, "
                             "der mit „1“ beginnt, hat 15."},
        {"001G-WC26-H7CW-X", "Das Prüfzeichen am Ende passt nicht zum Rätselcode: Ein Zeichen "
                             "ist falsch oder zwei Zeichen sind vertauscht."},
        {zuGross, "Diesen Rätselcode kann Quirlex nicht gemacht haben: Er verteilt die Kärtchen "
                  "auf eine Weise, die es nicht gibt."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const Codelesung lesung = RaetselcodeLesen(f.text);
        EXPECT_FALSE(lesung.inhalt);
        EXPECT_EQ(lesung.fehler, f.meldung);
    }
}

// The deal's rank just past the last order of the pieces: the first number that is none.
TEST(Raetselcode, RefusesTheFirstDealPastTheLast) {
    // The pieces' kinds in their order of first occurrence, the tiles in the last of their
    // 11! / (2! 2!) orders: the kinds backwards.
    const Raetselinhalt inhalt{{"(", "2", "+", "3", ")", "*", "(", "4", "-", "1", ")"},
                               {"1", "-", "4", "*", ")", ")", "3", "+", "2", "(", "("},
                               0};
    const std::string letzte = code(inhalt);
    ASSERT_TRUE(RaetselcodeLesen(letzte).inhalt) << "the last order reads";
    // The deal is counted in units of every choice of numbers, operators and layout.
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    std::uint64_t wert = 0;
    for (const char c : letzte.substr(1, 11)) {
        wert = wert * 32 + alphabet.find(c);
    }
    wert += 21ULL * 21 * 21 * 21 * 27 * Klammerbilder.size();
    std::string symbole(11, '0');
    for (std::size_t i = symbole.size(); i-- > 0; wert /= 32) {
        symbole[i] = alphabet[wert % 32];
    }
    const Codelesung lesung = RaetselcodeLesen(mitPruefzeichen("0" + symbole));
    EXPECT_FALSE(lesung.inhalt);
    EXPECT_EQ(lesung.fehler, "Diesen Rätselcode kann Quirlex nicht gemacht haben: Er verteilt "
                             "die Kärtchen auf eine Weise, die es nicht gibt.");
}

// Each wrong symbol and each swap of two different neighbours in the codes of many puzzles.
TEST(Raetselcode, RefusesEveryWrongSymbolAndEverySwapOfNeighbours) {
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    TagesZufall zufall(5);
    for (int n = 0; n < 200; ++n) {
        const std::string echt =
            code(RaetselMachen(zufall, {10, static_cast<std::int16_t>(n % 2)}));
        for (std::size_t i = 0; i < echt.size(); ++i) {
            for (const char c : alphabet) {
                std::string falsch = echt;
                falsch[i] = c;
                if (c != echt[i]) {
                    ASSERT_FALSE(RaetselcodeLesen(falsch).inhalt) << echt << " as " << falsch;
                }
            }
            if (i + 1 < echt.size() && echt[i] != echt[i + 1]) {
                std::string vertauscht = echt;
                std::swap(vertauscht[i], vertauscht[i + 1]);
                ASSERT_FALSE(RaetselcodeLesen(vertauscht).inhalt) << echt << " as " << vertauscht;
            }
        }
    }
}

// The layouts are those that generation's rule makes and the term accepts: two "(", each
// inserted before a number or "(" at 0..7, then two ")", each after a number or ")" at 2..10.
TEST(Raetselcode, TheBracketLayoutsAreThoseOfGeneration) {
    using Bild = std::array<char, 11>;
    const auto einfuegen = [](Bild b, int p, char c) {
        std::rotate(b.begin() + p, b.end() - 1, b.end());
        b[static_cast<std::size_t>(p)] = c;
        return b;
    };
    std::set<std::string> gefunden;
    const Bild anfang{'N', 'O', 'N', 'O', 'N', 'O', 'N', ' ', ' ', ' ', ' '};
    for (int a = 0; a <= 7; ++a) {
        if (anfang[a] != 'N' && anfang[a] != '(') {
            continue;
        }
        const Bild b1 = einfuegen(anfang, a, '(');
        for (int b = 0; b <= 7; ++b) {
            if (b1[b] != 'N' && b1[b] != '(') {
                continue;
            }
            const Bild b2 = einfuegen(b1, b, '(');
            for (int c = 2; c <= 10; ++c) {
                if (b2[c - 1] != 'N' && b2[c - 1] != ')') {
                    continue;
                }
                const Bild b3 = einfuegen(b2, c, ')');
                for (int d = 2; d <= 10; ++d) {
                    if (b3[d - 1] != 'N' && b3[d - 1] != ')') {
                        continue;
                    }
                    const Bild b4 = einfuegen(b3, d, ')');
                    std::string bild(b4.begin(), b4.end());
                    std::string term;
                    for (const char z : bild) {
                        term += z == 'N' ? "(-2,5)" : z == 'O' ? "*" : std::string(1, z);
                    }
                    Term t;
                    t.STerm(term);
                    if (t.IstGueltig()) {
                        EXPECT_TRUE(t.ExakterWert().has_value()) << term;
                        gefunden.insert(bild);
                    }
                }
            }
        }
    }
    EXPECT_EQ(std::vector<std::string>(gefunden.begin(), gefunden.end()),
              std::vector<std::string>(Klammerbilder.begin(), Klammerbilder.end()));
}

} // namespace
} // namespace quirlex
