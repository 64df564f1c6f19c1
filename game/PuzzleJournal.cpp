// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Board.h"
#include "game/Ergebnistext.h"
#include "game/Layout.h"
#include "game/Loesungsliste.h"
#include "game/Puzzle.h"
#include "runtime/Uhr.h"

#include <algorithm>
#include <utility>

namespace quirlex {

void Puzzle::SpielBerichten(Ausgang ausgang) {
    gewonnen_.reset();
    if (ausgang == Ausgang::Geloest) {
        Reihe reihe;
        for (int s = 0; s < layout::AtomAnzahl; ++s) {
            reihe[s] = board_.atomCaption(stand_.Belegung[s]);
        }
        gewonnen_ = std::move(reihe);
    }
    std::optional<std::chrono::year_month_day> tag;
    if (tagesraetsel_) {
        tag = std::chrono::year{tagesraetsel_->jahr} / static_cast<unsigned>(tagesraetsel_->monat) /
              static_cast<unsigned>(tagesraetsel_->tag);
    }
    const Spielbericht bericht{uhr_.ortszeit(), Raetselcode(), tag, ausgang,
                               // The winning test counts, and a shown solution follows the third.
                               ausgang == Ausgang::Geloest ? stand_.Versuche + 1 : stand_.Versuche,
                               tipps_, std::max<std::int64_t>(0, uhr_.sekunden() - beginn_)};
    statistik_.hinzufuegen(bericht);
    if (!geladen_) {
        sitzung_.push_back(bericht);
    }
    if (tag) {
        ergebnisTag_ = tag;
    }
    board_.recordGame(bericht);
}

void Puzzle::StatistikLaden(Statistik frueher) {
    for (const Spielbericht& bericht : sitzung_) {
        frueher.hinzufuegen(bericht);
    }
    statistik_ = std::move(frueher);
    sitzung_.clear();
    geladen_ = true;
    // Today's daily puzzle, ended in an earlier run, can be shared.
    if (const auto heute = uhr_.ortszeit().datum;
        !ergebnisTag_ && statistik_.tagesergebnis(heute)) {
        ergebnisTag_ = heute;
    }
    BerichtAnbieten();
}

void Puzzle::BerichtAnbieten() {
    board_.setMErgebnisEnabled(ergebnisTag_.has_value());
    board_.setMLoesungenEnabled(!laeuft_);
}

// The dialog closes for the question and opens again with the figures that follow.
void Puzzle::MStatistik() {
    while (board_.showStatistics(statistik_.kennzahlen(uhr_.ortszeit().datum))) {
        if (!board_.askYesNo("Soll die Statistik wirklich zurückgesetzt werden? Die bisherigen "
                             "Spiele bleiben in einer umbenannten Datei erhalten.",
                             "Statistik")) {
            continue;
        }
        if (!board_.resetJournal()) {
            board_.messageBox("Die Statistik konnte nicht zurückgesetzt werden.", "Statistik");
            continue;
        }
        statistik_ = Statistik{};
        ergebnisTag_.reset();
        BerichtAnbieten();
    }
}

void Puzzle::MErgebnisKopieren() {
    const std::optional<Tagesergebnis> ergebnis =
        ergebnisTag_ ? statistik_.tagesergebnis(*ergebnisTag_) : std::nullopt;
    if (!ergebnis) {
        return;
    }
    const std::string text =
        ergebnisText(*ergebnisTag_, *ergebnis, statistik_.tagesSerieBis(*ergebnisTag_));
    board_.setClipboardText(text);
    board_.messageBox("Das Ergebnis ist in der Zwischenablage:\n" + text, Titel);
}

void Puzzle::MLoesungen() {
    if (laeuft_) {
        return; // the list would give the answer away
    }
    const std::vector<Reihe>& loesungen = Loesungsreihen();
    Reihe raetsel;
    std::copy(inhalt_.teile.begin(), inhalt_.teile.end(), raetsel.begin());
    board_.showSolutions(loesungenTitel(loesungen.size()),
                         loesungszeilen(loesungen, raetsel, gewonnen_));
}

} // namespace quirlex
