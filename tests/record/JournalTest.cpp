// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/Journal.h"

#include <algorithm>
#include <cctype>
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
        mit("+01:00", "+25:00"),
        mit("+01:00", "+01:60"),
        mit("+01:00", "-00:00"), // UTC is written "+00:00"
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
    // The checksum in capitals, which the writer never writes: the journal fuzzer found
    // such a line, read as a game that did not write back to itself.
    bool gefunden = false;
    for (std::int64_t sekunden = 80; !gefunden; ++sekunden) {
        Spielbericht bericht = beispiel();
        bericht.sekunden = sekunden;
        std::string zeile = journalZeile(bericht);
        zeile.pop_back();
        std::string gross = zeile;
        std::transform(gross.end() - 8, gross.end(), gross.end() - 8,
                       [](char c) { return static_cast<char>(std::toupper(c)); });
        if (gross != zeile) {
            gefunden = true;
            EXPECT_EQ(journalZeileLesen(zeile), bericht);
            EXPECT_EQ(journalZeileLesen(gross), std::nullopt) << gross;
        }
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
        std::size_t doppelt = 0;
    };
    const std::string gut = Zeile + "\n";
    Spielbericht zweites = beispiel();
    zweites.sekunden = 84;
    const std::string anders = journalZeile(zweites);
    const std::vector<Fall> faelle = {
        {"empty", "", 0, 0},
        {"one line", gut, 1, 0},
        {"torn last line", gut + gut.substr(0, 40), 1, 1},
        {"a newline after a torn line", gut + gut.substr(0, 40) + "\n" + anders, 2, 1},
        {"garbage between", gut + "\x01\xff garbage\n" + anders, 2, 1},
        {"NUL bytes", gut + std::string(500, '\0') + "\n" + anders, 2, 1},
        {"a NUL byte in a line", gut + std::string(gut).insert(10, 1, '\0'), 1, 1},
        {"empty lines", "\n\n" + gut + "\n", 1, 3},
        {"a line of 1 MB", std::string(1 << 20, 'x') + "\n" + gut, 1, 1},
        {"a later version", geprueft("version=2 und mehr") + gut, 1, 1},
        // Once every line of a file copied through another system was skipped.
        {"CRLF line ends", Zeile + "\r\n" + anders.substr(0, anders.size() - 1) + "\r\n", 2, 0},
        {"a lone CR at the end of a torn line", gut + "\r", 1, 1},
        {"two CRs", Zeile + "\r\r\n", 0, 1},
        // Once a file copied onto itself twice counted each game three times.
        {"a file copied onto itself twice", gut + anders + gut + anders + gut + anders, 2, 0, 4},
        {"a copy with CRLF of a line read", gut + Zeile + "\r\n", 1, 0, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::vector<Spielbericht> gelesen;
        const Journalzahlen zahlen =
            journalLesen(fall.inhalt, [&](const Spielbericht& b) { gelesen.push_back(b); });
        ASSERT_EQ(gelesen.size(), fall.gelesen);
        for (std::size_t n = 0; n < gelesen.size(); ++n) {
            EXPECT_EQ(gelesen[n], n == 0 ? beispiel() : zweites);
        }
        EXPECT_EQ(zahlen.spiele, fall.gelesen);
        EXPECT_EQ(zahlen.uebersprungen, fall.uebersprungen);
        EXPECT_EQ(zahlen.doppelt, fall.doppelt);
    }
}

// A line that the writer writes, its reader reads: once an offset beyond 18 hours (POSIX
// allows 24) or a year past 9999 gave lines that a restart skipped. The record reads back
// as the writer made it fit.
TEST(JournalTest, TheWriterWritesOnlyWhatTheReaderReads) {
    struct Fall {
        const char* name;
        Ortszeit ende;
        Ortszeit geschrieben;
    };
    const Fall faelle[] = {
        {"+19:00, as TZ='<+19>-19' gives",
         {2026y / 12 / 21, 14, 3, 22, 19 * 60},
         {2026y / 12 / 21, 14, 3, 22, 19 * 60}},
        {"-24:59, the furthest POSIX offset",
         {2026y / 1 / 1, 0, 0, 0, -(24 * 60 + 59)},
         {2026y / 1 / 1, 0, 0, 0, -(24 * 60 + 59)}},
        {"+26:00, beyond any time zone: UTC",
         {2026y / 12 / 21, 1, 0, 0, 26 * 60},
         {2026y / 12 / 19, 23, 0, 0, 0}},
        {"the year 10000: UTC cannot hold it either",
         {10000y / 1 / 1, 0, 30, 0, 60},
         {9999y / 12 / 31, 23, 30, 0, 0}},
        {"the year 10000 in UTC: the last second",
         {10000y / 1 / 1, 12, 0, 0, 0},
         {9999y / 12 / 31, 23, 59, 59, 0}},
        {"before the year 0", {-1y / 6 / 1, 12, 0, 0, 0}, {0y / 1 / 1, 0, 0, 0, 0}},
        {"a minute of 60", {2026y / 12 / 21, 14, 60, 0, 0}, {2026y / 12 / 21, 15, 0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Spielbericht bericht = beispiel();
        bericht.ende = f.ende;
        const std::string zeile = journalZeile(bericht);
        const std::optional<Spielbericht> gelesen =
            journalZeileLesen(std::string_view(zeile).substr(0, zeile.size() - 1));
        ASSERT_TRUE(gelesen.has_value()) << zeile;
        EXPECT_EQ(gelesen->ende, f.geschrieben);
        EXPECT_EQ(*gelesen, schreibbar(bericht));
    }
    // A daily puzzle's date that four digits cannot hold, and figures beyond their bounds.
    Spielbericht bericht = beispiel();
    bericht.tag = 10000y / 1 / 1;
    bericht.tipps = 1'000'000;
    bericht.sekunden = -5;
    bericht.tests = 7;
    const std::string zeile = journalZeile(bericht);
    const std::optional<Spielbericht> gelesen =
        journalZeileLesen(std::string_view(zeile).substr(0, zeile.size() - 1));
    ASSERT_TRUE(gelesen.has_value()) << zeile;
    EXPECT_EQ(gelesen->tag, std::nullopt);
    EXPECT_EQ(gelesen->tipps, 99'999);
    EXPECT_EQ(gelesen->sekunden, 0);
    EXPECT_EQ(gelesen->tests, 3);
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
