// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/Reihenwalk.h"

#include "runtime/NumberText.h"
#include "term/Klammern.h"

#include <algorithm>

namespace quirlex::loeser {

Reihenwalk::Reihenwalk(const std::array<std::string, 11>& teile) {
    std::array<std::string, 11> sortiert = teile;
    std::sort(sortiert.begin(), sortiert.end());
    zaehlbar_ = true;
    for (std::size_t i = 0; i < sortiert.size();) {
        const auto gleich = static_cast<std::size_t>(
            std::upper_bound(sortiert.begin() + i, sortiert.end(), sortiert[i]) - sortiert.begin());
        const std::string& a = sortiert[i];
        Teilart art;
        art.text = a;
        art.anzahl = static_cast<int>(gleich - i);
        art.zahl = isNumeric(a);
        art.binaer = a == "+" || a == "*" || a == "/" || a == ":" || a == "^";
        art.vorZahl = !art.zahl && !a.empty() && !istZu(a.front());
        zaehlbar_ = zaehlbar_ && (art.zahl || a.size() == 1);
        zahlen_ += art.zahl ? art.anzahl : 0;
        binaere_ += art.binaer ? art.anzahl : 0;
        vorZahlen_ += art.vorZahl ? art.anzahl : 0;
        uebrig_ |= 1u << arten_.size();
        arten_.push_back(std::move(art));
        i = gleich;
    }
    // The row's bracket counts are the same in every order, and so is Term's balancing.
    std::ptrdiff_t auf = 0;
    std::ptrdiff_t zu = 0;
    std::size_t zeichen = 0;
    std::size_t laengstes = 0;
    for (const std::string& teil : teile) {
        auf += std::count_if(teil.begin(), teil.end(), istAuf);
        zu += std::count_if(teil.begin(), teil.end(), istZu);
        zeichen += teil.size();
        laengstes = std::max(laengstes, teil.size());
    }
    vorne_ = static_cast<std::size_t>(std::max<std::ptrdiff_t>(zu - auf, 0));
    hinten_ = static_cast<std::size_t>(std::max<std::ptrdiff_t>(auf - zu, 0));
    // Every token takes a character and puts at most one entry on either stack, and a row
    // that begins with "-(" one value more.
    rechnet_ = vorne_ + zeichen + hinten_ < Auswertung::Kapazitaet;
    // A character ends at most a number token and itself.
    neu_.reserve(std::max({laengstes, vorne_, hinten_}) + 1);
}

Reihe Reihenwalk::reihe() const {
    Reihe r;
    for (std::size_t s = 0; s < r.size(); ++s) {
        r[s] = arten_[wahl_[s]].text;
    }
    return r;
}

std::string Reihenwalk::text() const {
    std::string t;
    for (const std::uint8_t art : wahl_) {
        t += arten_[art].text;
    }
    return t;
}

} // namespace quirlex::loeser
