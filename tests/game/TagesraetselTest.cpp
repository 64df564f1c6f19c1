// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Tagesraetsel.h"

#include "GameFixture.h"
#include "game/Gesprochen.h"
#include "puzzle/Raetselcode.h"
#include "puzzle/Schwierigkeit.h"
#include "solver/Loeser.h"
#include "term/Term.h"

#include <gtest/gtest.h>
#include <string>

namespace quirlex {
namespace {

// RaetselcodeZeigen sets hyphens between the bare symbols, the form in which the table below holds
// the codes. value() throws when a puzzle has no code, so such a puzzle fails the test instead of
// passing on an empty text.
std::string codeVon(const Raetselinhalt& inhalt) {
    return RaetselcodeZeigen(RaetselcodeVon(inhalt).value());
}

// Works the class out afresh from the finished puzzle: the term is read from its text,
// ReihenZaehlen counts with the pieces and that term, and klasseVon turns the count and the
// decimal places into a class.
Schwierigkeit klasse(const Raetselinhalt& inhalt) {
    Term term;
    term.STerm(inhalt.term());
    return klasseVon(ReihenZaehlen(inhalt.teile, term), inhalt.Stellen);
}

// The daily puzzles of two weeks and of a few far days. A change to generation, to the
// classes or to the codes that changes a day's puzzle fails here.
TEST(Tagesraetsel, EveryDayKeepsItsPuzzle) {
    struct Fall {
        Datum datum;
        const char* code;
    };
    // In the two weeks, 2, 3, 9 and 10 January 2027 fall on a weekend; the far days are all
    // weekdays, with a leap day and the years 1 and 9999 among them.
    const Fall faelle[] = {
        {{2027, 1, 1}, "00YE-R090-BGES-P"},   {{2027, 1, 2}, "00F3-NRHW-Z946-B"},
        {{2027, 1, 3}, "00XG-41E8-GK60-G"},   {{2027, 1, 4}, "00TJ-HK7G-EFDA-P"},
        {{2027, 1, 5}, "013H-FQ5G-P3A0-R"},   {{2027, 1, 6}, "0104-JM13-1NSP-7"},
        {{2027, 1, 7}, "00BM-9AFT-7TMR-D"},   {{2027, 1, 8}, "0069-HK3V-SV1Z-P"},
        {{2027, 1, 9}, "00FR-ZZ57-WXS4-K"},   {{2027, 1, 10}, "00E4-GYCD-WRCF-G"},
        {{2027, 1, 11}, "00A9-Z1Q0-4A4T-7"},  {{2027, 1, 12}, "01W5-1QR9-VWSC-V"},
        {{2027, 1, 13}, "00E1-98VQ-5R63-T"},  {{2027, 1, 14}, "01RH-J20C-ZACG-C"},
        {{1970, 1, 1}, "0265-1FKS-ZS52-R"},   {{2000, 2, 29}, "00AV-06XG-RC5W-W"},
        {{2100, 12, 31}, "00B5-DFAF-MZKZ-Z"}, {{9999, 12, 31}, "013N-CHM0-Q99G-X"},
        {{1, 1, 1}, "00DB-2KQK-GCJC-D"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datum.text());
        const Raetselinhalt inhalt = Tagesraetsel(f.datum);
        EXPECT_EQ(codeVon(inhalt), f.code);
        EXPECT_EQ(inhalt.Stellen, 0);
        // A weekend day must come out as Schwer, another day as Mittel: 2 January 2027 is a
        // Saturday, so Schwer.
        EXPECT_EQ(klasse(inhalt),
                  f.datum.wochenende() ? Schwierigkeit::Schwer : Schwierigkeit::Mittel);
    }
}

TEST(Datum, NamesItsDayAsTheCalendarDoes) {
    struct Fall {
        Datum datum;
        bool gueltig;
        std::int64_t tagesnummer;
        bool wochenende;
        const char* text;
        const char* gesprochen;
    };
    // Day 0 is 1 January 1970, a Thursday, and earlier days are negative. 20820 divided by 7
    // leaves 2, so 2 January 2027 lies two weekdays after Thursday, on a Saturday.
    const Fall faelle[] = {
        {{1970, 1, 1}, true, 0, false, "01.01.1970", "1. Januar 1970"},        // a Thursday
        {{2027, 1, 1}, true, 20819, false, "01.01.2027", "1. Januar 2027"},    // a Friday
        {{2027, 1, 2}, true, 20820, true, "02.01.2027", "2. Januar 2027"},     // a Saturday
        {{2027, 1, 3}, true, 20821, true, "03.01.2027", "3. Januar 2027"},     // a Sunday
        {{2000, 2, 29}, true, 11016, false, "29.02.2000", "29. Februar 2000"}, // a Tuesday
        {{1969, 12, 31}, true, -1, false, "31.12.1969", "31. Dezember 1969"},
        {{2026, 3, 15}, true, 20527, true, "15.03.2026", "15. März 2026"},
        {{2100, 2, 29}, false, 0, false, "29.02.2100", ""}, // no leap year
        {{2027, 13, 1}, false, 0, false, "01.13.2027", ""},
        {{2027, 4, 31}, false, 0, false, "31.04.2027", ""},
        {{2027, 1, 0}, false, 0, false, "00.01.2027", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(f.datum.gueltig(), f.gueltig);
        EXPECT_EQ(f.datum.text(), f.text);
        // An impossible date still has a text; the 0, false and "" in its row are never compared.
        if (f.gueltig) {
            EXPECT_EQ(f.datum.tagesnummer(), f.tagesnummer);
            EXPECT_EQ(f.datum.wochenende(), f.wochenende);
            EXPECT_EQ(f.datum.gesprochen(), f.gesprochen);
        }
    }
}

using TagesraetselSpiel = GameFixture;

// The window says which day's puzzle is played, after the counters, until the next game;
// the player's settings stay.
TEST_F(TagesraetselSpiel, TheCaptionNamesTheDayUntilTheNextGame) {
    starte();
    // The script is handed out in the order it was queued, so the attempt comes before the deal,
    // and both before M1.
    skript::versuch(zufall, skript::Beispiel);
    skript::austeilen(zufall, skript::Reihenfolge);
    puzzle.M1(); // one decimal place
    // Taken after M1, so a difference at the comparison below can only come from the daily puzzle.
    const std::vector<Einstellungen> gespeichert = board.savedSettings();
    const Datum tag{2027, 1, 2};
    puzzle.MTagesraetsel(tag);
    EXPECT_EQ(board.caption(), "Quirlex – Tagesrätsel vom 02.01.2027");
    EXPECT_EQ(board.captionSpoken(), "Quirlex, Tagesrätsel vom 2. Januar 2027");
    EXPECT_EQ(board.announcements().back(),
              "Tagesrätsel vom 2. Januar 2027, Zielwert " + gesprochen(board.ergebnisCaption()));
    EXPECT_EQ(puzzle.tagesraetsel(), tag);
    EXPECT_EQ(puzzle.Raetselcode(), codeVon(Tagesraetsel(tag)));
    // The day's puzzle itself has no decimal places, but the player's setting keeps the 1 from M1.
    EXPECT_EQ(puzzle.stand().Stellen, 1);
    EXPECT_EQ(puzzle.stand().MaxBetrag, 10);
    EXPECT_EQ(board.savedSettings(), gespeichert);

    // Three failed tests end it; the caption counts it and still names the day.
    for (int i = 0; i < 11; ++i) {
        // Tile i goes into slot i until the row is full. The test relies on this day's tiles not
        // winning in the order they were dealt.
        lege(i, i);
    }
    for (int n = 0; n < 3; ++n) {
        board.clickErgebnis();
    }
    EXPECT_EQ(board.caption(), "Quirlex 1 Spiel(e) davon 0 gelöst. – Tagesrätsel vom 02.01.2027");
    EXPECT_EQ(board.captionSpoken(),
              "Quirlex, 1 Spiel, davon 0 gelöst, Tagesrätsel vom 2. Januar 2027");

    // The same day once more, then a game of its own.
    puzzle.MTagesraetsel(tag);
    EXPECT_EQ(puzzle.Raetselcode(), codeVon(Tagesraetsel(tag)));
    neuesSpiel();
    // The count stays at 1: the day's second game was dropped unfinished and adds nothing.
    EXPECT_EQ(board.caption(), "Quirlex 1 Spiel(e) davon 0 gelöst.");
    EXPECT_EQ(board.captionSpoken(), "Quirlex, 1 Spiel, davon 0 gelöst");
    // rfind from position 0 can match only at the start, so this checks the opening words and
    // leaves the target value open.
    EXPECT_EQ(board.announcements().back().rfind("Neues Rätsel, Zielwert ", 0), 0U);
    EXPECT_FALSE(puzzle.tagesraetsel());
}

} // namespace
} // namespace quirlex
