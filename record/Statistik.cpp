// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/Statistik.h"

#include <algorithm>

namespace quirlex {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Taken by value because nth_element reorders the list, and kennzahlen passes in members that must
// keep their contents.
std::optional<std::int64_t> median(std::vector<std::int64_t> zeiten) {
    if (zeiten.empty()) {
        return std::nullopt;
    }
    // With five times this is index 2, the middle one; with four it is also index 2, the upper of
    // the middle two, so 10, 20, 31, 40 gives (20 + 31) / 2 = 25.
    const auto mitte = zeiten.begin() + static_cast<std::ptrdiff_t>(zeiten.size() / 2);
    std::nth_element(zeiten.begin(), mitte, zeiten.end());
    if (zeiten.size() % 2 == 1) {
        return *mitte;
    }
    // The lower middle one is the largest of the lower half.
    const std::int64_t unten = *std::max_element(zeiten.begin(), mitte);
    return (unten + *mitte) / 2;
}

std::optional<std::int64_t> schnellste(const std::vector<std::int64_t>& zeiten) {
    if (zeiten.empty()) {
        return std::nullopt;
    }
    return *std::min_element(zeiten.begin(), zeiten.end());
}

} // namespace

std::int64_t anteilGeloest(const Kennzahlen& zahlen) noexcept {
    if (zahlen.spiele == 0) {
        return 0;
    }
    // Adding half the divisor before the integer division rounds to the nearest: 2 of 3 games
    // gives (400 + 3) / 6 = 67, where plain division would give 66.
    return (zahlen.geloest * 200 + zahlen.spiele) / (zahlen.spiele * 2);
}

void Statistik::hinzufuegen(const Spielbericht& bericht) {
    ++zahlen_.spiele;
    if (bericht.ausgang == Ausgang::Geloest) {
        ++zahlen_.geloest;
        // The clamp keeps the index within 0 to 2 whatever number of tests the report carries.
        ++zahlen_.imTest[static_cast<std::size_t>(std::clamp(bericht.tests, 1, 3) - 1)];
        ++zahlen_.serie;
        zahlen_.laengsteSerie = std::max(zahlen_.laengsteSerie, zahlen_.serie);
        if (bericht.tipps > 0) {
            ++zahlen_.mitTipp;
            zeitenMitTipp_.push_back(bericht.sekunden);
        } else {
            zeitenOhneTipp_.push_back(bericht.sekunden);
        }
    } else {
        ++zahlen_.gezeigt;
        zahlen_.serie = 0;
    }
    if (bericht.tag) {
        // Only the day's first game counts.
        const sys_days tag{*bericht.tag};
        // The search gives the place where the day belongs, so inserting there keeps tage_ sorted,
        // as the binary search and both streak counts need.
        const auto stelle = tagSuchen(tag);
        if (stelle == tage_.end() || stelle->tag != tag) {
            tage_.insert(stelle, {tag, {bericht.ausgang, bericht.tests, bericht.tipps}});
        }
    }
}

// Gives the first entry not before the day, which may be a later day or the end; callers have to
// compare the day before using it.
std::vector<Statistik::Tag>::const_iterator Statistik::tagSuchen(sys_days tag) const {
    return std::lower_bound(tage_.begin(), tage_.end(), tag,
                            [](const Tag& eintrag, sys_days t) { return eintrag.tag < t; });
}

std::optional<Tagesergebnis> Statistik::tagesergebnis(year_month_day tag) const {
    const auto stelle = tagSuchen(sys_days{tag});
    if (stelle == tage_.end() || stelle->tag != sys_days{tag}) {
        return std::nullopt;
    }
    return stelle->ergebnis;
}

std::int64_t Statistik::tagesSerieBis(year_month_day tag) const {
    auto stelle = tagSuchen(sys_days{tag});
    std::int64_t serie = 0;
    // Backwards over the sorted days while each is the day before the last and solved.
    for (sys_days erwartet{tag}; stelle != tage_.end() && stelle->tag == erwartet &&
                                 stelle->ergebnis.ausgang == Ausgang::Geloest;
         erwartet -= days{1}) {
        ++serie;
        // Stepping back from the first entry would be undefined, so the count ends here.
        if (stelle == tage_.begin()) {
            break;
        }
        --stelle;
    }
    return serie;
}

Kennzahlen Statistik::kennzahlen(year_month_day heute) const {
    Kennzahlen zahlen = zahlen_;
    zahlen.schnellsteOhneTipp = schnellste(zeitenOhneTipp_);
    zahlen.medianOhneTipp = median(zeitenOhneTipp_);
    zahlen.schnellsteMitTipp = schnellste(zeitenMitTipp_);
    zahlen.medianMitTipp = median(zeitenMitTipp_);

    zahlen.tageGespielt = static_cast<std::int64_t>(tage_.size());
    std::int64_t lauf = 0;
    std::optional<sys_days> vorher;
    for (const auto& [tag, ergebnis] : tage_) {
        const bool geloest = ergebnis.ausgang == Ausgang::Geloest;
        zahlen.tageGeloest += geloest ? 1 : 0;
        // A gap starts the run again at 1 and an unsolved day sets it to 0: solved on the 1st, 2nd
        // and 4th gives 1, 2, 1, so the longest is 2.
        lauf = !geloest ? 0 : (vorher && *vorher + days{1} == tag ? lauf + 1 : 1);
        zahlen.laengsteTagesSerie = std::max(zahlen.laengsteTagesSerie, lauf);
        vorher = tag;
    }
    // A day already played counts even when the clock now shows an earlier date: in a time
    // zone further west, or with the clock set back. Its puzzle still open keeps
    // yesterday's streak alive.
    const sys_days bis =
        tage_.empty() ? sys_days{heute} : std::max(sys_days{heute}, tage_.back().tag);
    // An entry for the day decides even when it is unsolved, which makes the streak 0; only
    // without an entry does the count start a day earlier.
    zahlen.tagesSerie =
        tagesergebnis(bis) ? tagesSerieBis(bis) : tagesSerieBis(year_month_day{bis - days{1}});
    return zahlen;
}

} // namespace quirlex
