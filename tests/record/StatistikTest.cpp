// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/Statistik.h"

#include <gtest/gtest.h>
#include <vector>

namespace quirlex {
namespace {

using namespace std::chrono_literals;
using std::chrono::year_month_day;

// A solved game. End and code are the same for every game built here, so two games differ only in
// their figures and the daily puzzle's date; without a tag the game is no daily puzzle.
Spielbericht geloest(int tests, int tipps, std::int64_t sekunden,
                     std::optional<year_month_day> tag = std::nullopt) {
    return {Ortszeit{2026y / 12 / 21, 12, 0, 0, 60},
            "Q",
            tag,
            Ausgang::Geloest,
            tests,
            tipps,
            sekunden};
}

// A game whose solution was shown, which happens only after the third test, hence the fixed 3. Its
// 500 seconds exceed every solved time used below, so they would stand out if they slipped into a
// fastest or median time.
Spielbericht gezeigt(int tipps = 0, std::optional<year_month_day> tag = std::nullopt) {
    return {Ortszeit{2026y / 12 / 21, 12, 0, 0, 60}, "Q", tag, Ausgang::Gezeigt, 3, tipps, 500};
}

// Feeds the games in the order given, which is the order of play that the streaks depend on, and
// asks for the figures once at the end. Today's date is a parameter, so that no result hangs on
// the machine's clock.
Kennzahlen zahlenVon(const std::vector<Spielbericht>& spiele, year_month_day heute) {
    Statistik statistik;
    for (const Spielbericht& spiel : spiele) {
        statistik.hinzufuegen(spiel);
    }
    return statistik.kennzahlen(heute);
}

TEST(StatistikTest, NoGamesGiveZerosAndNoTimes) {
    const Kennzahlen zahlen = zahlenVon({}, 2026y / 12 / 21);
    // Comparing with a default Kennzahlen covers every field at once, the optional times included.
    EXPECT_EQ(zahlen, Kennzahlen{});
    // With no games the share has a zero divisor and must still come out as 0.
    EXPECT_EQ(anteilGeloest(zahlen), 0);
}

TEST(StatistikTest, CountsHowGamesEnded) {
    const Kennzahlen zahlen = zahlenVon({geloest(1, 0, 30), geloest(2, 1, 40), geloest(2, 0, 50),
                                         gezeigt(2), geloest(3, 0, 70), gezeigt()},
                                        2026y / 12 / 21);
    EXPECT_EQ(zahlen.spiele, 6);
    EXPECT_EQ(zahlen.geloest, 4);
    // 4 of 6 games are 66.67 percent, so 67 shows that the share is rounded to the nearest whole
    // number, not cut off.
    EXPECT_EQ(anteilGeloest(zahlen), 67);
    // Index 0 stands for the first test: the solved games took 1, 2, 2 and 3 tests, which gives 1,
    // 2, 1. Shown games also carry 3 tests but must not raise the last figure.
    EXPECT_EQ(zahlen.imTest, (std::array<std::int64_t, 3>{1, 2, 1}));
    EXPECT_EQ(zahlen.gezeigt, 2);
    EXPECT_EQ(zahlen.mitTipp, 1); // the solution shown after hints is no game solved with one
}

TEST(StatistikTest, StreaksOfSolvedGames) {
    struct Fall {
        const char* name;
        std::vector<Spielbericht> spiele;
        // The run of solved games that reaches the last game added, so a shown game at the end
        // makes it 0; laengste is the longest run anywhere in the list.
        std::int64_t serie;
        std::int64_t laengste;
    };
    // In "longest before" two solved games, a shown one and another solved one leave a current
    // streak of 1 and a longest of 2. "longest last" checks that a run still open at the end
    // counts as the longest too.
    const std::vector<Fall> faelle = {
        {"solved only", {geloest(1, 0, 1), geloest(2, 0, 1), geloest(3, 0, 1)}, 3, 3},
        {"shown last", {geloest(1, 0, 1), geloest(1, 0, 1), gezeigt()}, 0, 2},
        {"longest before", {geloest(1, 0, 1), geloest(1, 0, 1), gezeigt(), geloest(1, 0, 1)}, 1, 2},
        {"longest last",
         {gezeigt(), geloest(1, 0, 1), gezeigt(), geloest(1, 0, 1), geloest(1, 0, 1)},
         2,
         2},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Kennzahlen zahlen = zahlenVon(fall.spiele, 2026y / 12 / 21);
        EXPECT_EQ(zahlen.serie, fall.serie);
        EXPECT_EQ(zahlen.laengsteSerie, fall.laengste);
    }
}

TEST(StatistikTest, FastestAndMedianTimesWithoutAndWithAHint) {
    struct Fall {
        const char* name;
        std::vector<Spielbericht> spiele;
        // An empty optional means that no solved game of that kind exists, which is different from
        // a time of 0.
        std::optional<std::int64_t> schnellsteOhne, medianOhne, schnellsteMit, medianMit;
    };
    // The even case sorts to 10, 30, 61, 90; the middle two give 91 / 2 = 45. In the hint case the
    // times 20 and 40, with two hints and one, form one group with median 30, while the single
    // game without a hint is both fastest and median at 90.
    const std::vector<Fall> faelle = {
        {"odd count", {geloest(1, 0, 90), geloest(1, 0, 30), geloest(1, 0, 60)}, 30, 60, {}, {}},
        {"even count: the mean of the middle two, rounded down",
         {geloest(1, 0, 90), geloest(1, 0, 30), geloest(1, 0, 61), geloest(1, 0, 10)},
         10,
         45,
         {},
         {}},
        {"with a hint apart",
         {geloest(1, 0, 90), geloest(1, 2, 20), geloest(2, 1, 40)},
         90,
         90,
         20,
         30},
        {"shown games have no time to solve", {gezeigt(), gezeigt(1)}, {}, {}, {}, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Kennzahlen zahlen = zahlenVon(fall.spiele, 2026y / 12 / 21);
        EXPECT_EQ(zahlen.schnellsteOhneTipp, fall.schnellsteOhne);
        EXPECT_EQ(zahlen.medianOhneTipp, fall.medianOhne);
        EXPECT_EQ(zahlen.schnellsteMitTipp, fall.schnellsteMit);
        EXPECT_EQ(zahlen.medianMitTipp, fall.medianMit);
    }
}

TEST(StatistikTest, DailyPuzzleDaysCountTheirFirstGameAndAMissedDayEndsTheStreak) {
    // Four days in a row; the cases leave some out to make gaps. The day of a game comes from its
    // tag, as all the games built here end at the same moment.
    const year_month_day d18 = 2026y / 12 / 18, d19 = 2026y / 12 / 19, d20 = 2026y / 12 / 20,
                         d21 = 2026y / 12 / 21;
    struct Fall {
        const char* name;
        std::vector<Spielbericht> spiele;
        year_month_day heute;
        // Days, not games: gespielt counts each date once, geloest those dates whose first game
        // was solved. serie may end today or yesterday, since today's puzzle can still be played;
        // laengste does not depend on today.
        std::int64_t gespielt, geloest, serie, laengste;
    };
    // In the replay case d20 was shown first, so solving it later changes nothing, and d21 was
    // solved first, so the later shown game does not spoil it: 2 days played, 1 solved, both
    // streaks 1. Days added out of order must be joined by date, while the order of adding still
    // decides which game of one date is its first.
    const std::vector<Fall> faelle = {
        {"three days in a row",
         {geloest(1, 0, 1, d19), geloest(2, 0, 1, d20), geloest(3, 0, 1, d21)},
         d21,
         3,
         3,
         3,
         3},
        {"today still open keeps the streak",
         {geloest(1, 0, 1, d19), geloest(2, 0, 1, d20)},
         d21,
         2,
         2,
         2,
         2},
        {"a day missed ends it", {geloest(1, 0, 1, d18), geloest(1, 0, 1, d20)}, d21, 2, 2, 1, 1},
        {"yesterday missed: no current streak",
         {geloest(1, 0, 1, d18), geloest(1, 0, 1, d19)},
         d21,
         2,
         2,
         0,
         2},
        {"a replay counts not, solved or not",
         {gezeigt(0, d20), geloest(1, 0, 1, d20), geloest(1, 0, 1, d21), gezeigt(0, d21)},
         d21,
         2,
         1,
         1,
         1},
        {"a day shown ends it",
         {geloest(1, 0, 1, d18), gezeigt(0, d19), geloest(1, 0, 1, d20), geloest(1, 0, 1, d21)},
         d21,
         4,
         3,
         2,
         2},
        {"games that are no daily puzzle do not count",
         {geloest(1, 0, 1, d20), gezeigt(), geloest(1, 0, 1), geloest(1, 0, 1, d21)},
         d21,
         2,
         2,
         2,
         2},
        {"days added out of order",
         {geloest(1, 0, 1, d21), geloest(1, 0, 1, d19), geloest(1, 0, 1, d20)},
         d21,
         3,
         3,
         3,
         3},
        // Solved in Europe, then started where the date is still the day before, or with
        // the clock set back: a day already solved is never missing.
        {"a time zone further west, still the day before",
         {geloest(1, 0, 1, d18), geloest(1, 0, 1, d19), geloest(1, 0, 1, d20),
          geloest(1, 0, 1, d21)},
         d20,
         4,
         4,
         4,
         4},
        {"the clock set back a month",
         {geloest(1, 0, 1, d20), geloest(1, 0, 1, d21)},
         2026y / 11 / 21,
         2,
         2,
         2,
         2},
        {"the clock set back, the latest day shown",
         {geloest(1, 0, 1, d19), gezeigt(0, d20)},
         d18,
         2,
         1,
         0,
         1},
        {"across a year's end",
         {geloest(1, 0, 1, 2026y / 12 / 31), geloest(1, 0, 1, 2027y / 1 / 1)},
         2027y / 1 / 1,
         2,
         2,
         2,
         2},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // heute can lie before the latest day played, as in the cases with the clock set back, so
        // the current streak cannot simply be counted backwards from it.
        const Kennzahlen zahlen = zahlenVon(fall.spiele, fall.heute);
        EXPECT_EQ(zahlen.tageGespielt, fall.gespielt);
        EXPECT_EQ(zahlen.tageGeloest, fall.geloest);
        EXPECT_EQ(zahlen.tagesSerie, fall.serie);
        EXPECT_EQ(zahlen.laengsteTagesSerie, fall.laengste);
    }
}

TEST(StatistikTest, ADaysResultIsItsFirstGame) {
    Statistik statistik;
    statistik.hinzufuegen(geloest(2, 1, 40, 2026y / 12 / 21));
    // The better result, one test and no hint, comes second on purpose: the day keeps 2 tests and
    // 1 hint.
    statistik.hinzufuegen(geloest(1, 0, 10, 2026y / 12 / 21));
    EXPECT_EQ(statistik.tagesergebnis(2026y / 12 / 21), (Tagesergebnis{Ausgang::Geloest, 2, 1}));
    // A day without a game gives no result, rather than one filled with zeros.
    EXPECT_EQ(statistik.tagesergebnis(2026y / 12 / 20), std::nullopt);
}

} // namespace
} // namespace quirlex
