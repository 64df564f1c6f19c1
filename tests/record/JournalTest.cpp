// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/Journal.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quirlex {
namespace {

using namespace std::chrono_literals;

// A line's content, before its checksum field.
const std::string Inhalt = "version=1 ende=2026-12-21T14:03:22+01:00 code=QX4F-7K2M-9ABC-D5 "
                           "tag=2026-12-21 ausgang=gelöst tests=2 tipps=0 sekunden=83";

Spielbericht beispiel() {
    return Spielbericht{Ortszeit{2026y / 12 / 21, 14, 3, 22, 60},
                        "QX4F-7K2M-9ABC-D5",
                        2026y / 12 / 21,
                        Ausgang::Geloest,
                        2,
                        0,
                        83};
}

// Signed and without its newline, as journalZeileLesen takes it.
std::string signiert(std::string_view inhalt) {
    const std::string zeile = geprueft(inhalt);
    return zeile.substr(0, zeile.size() - 1);
}

const std::string Zeile = signiert(Inhalt);

TEST(JournalTest, WritesTheLineAPersonReads) {
    // The checksum is part of the file's format: another one would refuse every line of
    // every journal written so far.
    EXPECT_EQ(journalZeile(beispiel()), Inhalt + " pruef=5d5f51d5\n");
    EXPECT_EQ(journalZeile(beispiel()), Zeile + "\n");
}

TEST(JournalTest, EveryKindOfRecordReadsBackToItself) {
    std::vector<Spielbericht> berichte;
    Spielbericht b = beispiel();
    berichte.push_back(b);
    b.tag.reset();
    b.ausgang = Ausgang::Gezeigt;
    b.tests = 3;
    b.tipps = 99'999;
    b.sekunden = 999'999'999;
    b.ende = Ortszeit{2000y / 2 / 29, 0, 0, 0, -(9 * 60 + 30)};
    berichte.push_back(b);
    b.ende = Ortszeit{9999y / 12 / 31, 23, 59, 59, 18 * 60};
    b.code = "0";
    b.sekunden = 0;
    berichte.push_back(b);
    // A game with one decimal place has a code of 18 characters.
    b.code = "195Z-RMCW-SXCP-JDY";
    berichte.push_back(b);
    // The last day of every month, in a common year, a leap year and a century that is none.
    std::vector<std::chrono::year_month_day> letzteTage;
    for (const std::chrono::year jahr : {2026y, 2028y, 2100y}) {
        for (unsigned monat = 1; monat <= 12; ++monat) {
            const std::chrono::year_month_day tag{jahr / std::chrono::month{monat} /
                                                  std::chrono::last};
            letzteTage.push_back(tag);
            b = beispiel();
            b.ende = Ortszeit{tag, 23, 59, 59, 60};
            b.tag = tag;
            berichte.push_back(b);
        }
    }
    for (const Spielbericht& bericht : berichte) {
        const std::string zeile = journalZeile(bericht);
        SCOPED_TRACE(zeile);
        ASSERT_EQ(zeile.back(), '\n');
        EXPECT_LT(zeile.size(), MaxZeilenLaenge);
        EXPECT_EQ(journalZeileLesen(std::string_view(zeile).substr(0, zeile.size() - 1)), bericht);
    }
    // The day after each of them, where the game's end and the daily puzzle's date stand,
    // with a right checksum: no such day exists, so the line is refused.
    for (const std::chrono::year_month_day tag : letzteTage) {
        char danach[16];
        std::snprintf(danach, sizeof danach, "%04d-%02u-%02u", static_cast<int>(tag.year()),
                      static_cast<unsigned>(tag.month()), static_cast<unsigned>(tag.day()) + 1);
        std::string inhalt = Inhalt;
        for (const std::string_view feld : {"ende=", "tag="}) {
            inhalt.replace(inhalt.find(feld) + feld.size(), 10, danach);
        }
        SCOPED_TRACE(inhalt);
        EXPECT_FALSE(journalZeileLesen(signiert(inhalt)));
    }
}

// Every field broken in turn, each line with a right checksum, so that the field is what
// refuses it; and lines that are no journal line at all. None is read.
TEST(JournalTest, RefusesEveryLineWhoseFieldsDoNotFit) {
    const auto mit = [](std::string_view alt, std::string_view neu) {
        std::string inhalt = Inhalt;
        inhalt.replace(inhalt.find(alt), alt.size(), neu);
        return signiert(inhalt);
    };
    const std::vector<std::string> zeilen = {
        "",
        "garbage",
        mit("version=1", "version=2"),
        mit("version=1", "version=10"),
        mit("version=1 ", "version=1  "),
        mit("2026-12-21T", "2026-02-30T"),
        mit("2026-12-21T", "2026-13-01T"),
        mit("2026-12-21T", "26-12-21T"),
        mit("T14", "T24"),
        mit(":03:", ":60:"),
        mit(":22+", ":60+"),
        mit("+01:00", "+19:00"),
        mit("+01:00", "+01:60"),
        mit("+01:00", "Z"),
        mit("+01:00", "01:00"),
        mit("code=QX4F-7K2M-9ABC-D5", "code="),
        mit("QX4F", "qx4f"),
        mit("QX4F", "QX4F\tX"),
        mit("QX4F", std::string(40, 'A')),
        mit("tag=2026-12-21", "tag="),
        mit("tag=2026-12-21", "tag=2026-12-32"),
        mit("tag=2026-12-21", "tag=--"),
        mit("gelöst", "geloest"),
        mit("gelöst", "gezeigt"), // a solution is shown only after the third test
        mit("tests=2", "tests=0"),
        mit("tests=2", "tests=4"),
        mit("tests=2", "tests=02"),
        mit("tests=2", "tests=-2"),
        mit("tests=2", "tests="),
        mit("tipps=0", "tipps=100000"),
        mit("tipps=0", "tipps=+1"),
        mit("sekunden=83", "sekunden=1000000000"),
        mit("sekunden=83", "sekunden=8 3"),
        signiert(Inhalt + " "),
        signiert(Inhalt + " neu=1"),
        signiert(Inhalt + std::string(1, '\0')),
        mit("=2026-12-21T", std::string("=2026-12-21\0", 12)),
        signiert(Inhalt + "\r"),
        signiert(Inhalt + std::string(1'000'000, '3')),
    };
    for (const std::string& zeile : zeilen) {
        SCOPED_TRACE(zeile.substr(0, 120));
        EXPECT_EQ(journalZeileLesen(zeile), std::nullopt);
    }
}

// A line cut anywhere, even where the rest would still read as a game ("sekunden=8"), and
// a line changed in one byte: the checksum refuses them.
TEST(JournalTest, RefusesALineCutShortOrChanged) {
    for (std::size_t laenge = 0; laenge < Zeile.size(); ++laenge) {
        SCOPED_TRACE(laenge);
        EXPECT_EQ(journalZeileLesen(std::string_view(Zeile).substr(0, laenge)), std::nullopt);
    }
    for (std::size_t stelle = 0; stelle < Zeile.size(); ++stelle) {
        std::string zeile = Zeile;
        zeile[stelle] = static_cast<char>(zeile[stelle] ^ 0x04);
        SCOPED_TRACE(zeile);
        EXPECT_EQ(journalZeileLesen(zeile), std::nullopt);
    }
    // Two lines run together, as when a crash cut the first and the next one followed.
    EXPECT_EQ(journalZeileLesen(Zeile.substr(0, 60) + Zeile), std::nullopt);
}

TEST(JournalTest, ReadsTheLinesThatFitAndCountsTheOthers) {
    struct Fall {
        const char* name;
        std::string inhalt;
        std::size_t gelesen;
        std::size_t uebersprungen;
    };
    const std::string gut = Zeile + "\n";
    const std::vector<Fall> faelle = {
        {"empty", "", 0, 0},
        {"one line", gut, 1, 0},
        {"torn last line", gut + gut.substr(0, 40), 1, 1},
        {"a newline after a torn line", gut + gut.substr(0, 40) + "\n" + gut, 2, 1},
        {"garbage between", gut + "\x01\xff garbage\n" + gut, 2, 1},
        {"NUL bytes", gut + std::string(500, '\0') + "\n" + gut, 2, 1},
        {"a NUL byte in a line", gut + std::string(gut).insert(10, 1, '\0'), 1, 1},
        {"empty lines", "\n\n" + gut + "\n", 1, 3},
        {"a line of 1 MB", std::string(1 << 20, 'x') + "\n" + gut, 1, 1},
        {"a later version", geprueft("version=2 und mehr") + gut, 1, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::size_t gelesen = 0;
        const std::size_t uebersprungen = journalLesen(fall.inhalt, [&](const Spielbericht& b) {
            EXPECT_EQ(b, beispiel());
            ++gelesen;
        });
        EXPECT_EQ(gelesen, fall.gelesen);
        EXPECT_EQ(uebersprungen, fall.uebersprungen);
    }
}

TEST(JournalTest, ACodeHoldsDigitsCapitalsAndHyphens) {
    EXPECT_TRUE(codeSchreibbar("QX4F-7K2M-9ABC-D5"));
    EXPECT_TRUE(codeSchreibbar(std::string(MaxCodeLaenge, 'Z')));
    for (const std::string code : {"", "QX4F 7K2M", "qx4f", "QX4F=", "Ä", "QX4F\n"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(codeSchreibbar(code));
    }
    EXPECT_FALSE(codeSchreibbar(std::string(MaxCodeLaenge + 1, 'Z')));
}

} // namespace
} // namespace quirlex
