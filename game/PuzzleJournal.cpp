// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardDialogs.h"
#include "game/BoardPicture.h"
#include "game/BoardStorage.h"
#include "game/Layout.h"
#include "game/Loesungsliste.h"
#include "game/Puzzle.h"
#include "runtime/Uhr.h"

#include <algorithm>
#include <utility>

namespace quirlex {

// Records each ended game and serves the menu items for statistics, the copied result and the
// winning rows. One report goes both to aufzeichnung_, which answers the menus in memory, and to
// storage_. The call must come while the winning tiles still lie in the row, because their
// captions become gewonnen_, which MLoesungen later hands to the solutions dialog. TermTesten
// tests only a full row, so each slot holds a tile here.
void Puzzle::SpielBerichten(Ausgang ausgang) {
    gewonnen_.reset();
    if (ausgang == Ausgang::Geloest) {
        Reihe reihe;
        for (int s = 0; s < layout::AtomAnzahl; ++s) {
            reihe[s] = picture_.atomCaption(stand_.Belegung[s]);
        }
        gewonnen_ = std::move(reihe);
    }
    std::optional<std::chrono::year_month_day> tag;
    if (tagesraetsel_) {
        tag = std::chrono::year{tagesraetsel_->jahr} / static_cast<unsigned>(tagesraetsel_->monat) /
              static_cast<unsigned>(tagesraetsel_->tag);
    }
    // A win on the second test arrives with Versuche still 1 and is reported as 2, since
    // TermTesten raises the count only for a failed test. A clock reading below beginn_ gives a
    // duration of 0.
    const Spielbericht bericht{uhr_.ortszeit(), Raetselcode(), tag, ausgang,
                               // The winning test counts, and a shown solution follows the third.
                               ausgang == Ausgang::Geloest ? stand_.Versuche + 1 : stand_.Versuche,
                               tipps_, std::max<std::int64_t>(0, uhr_.sekunden() - beginn_)};
    aufzeichnung_.hinzufuegen(bericht);
    storage_.recordGame(bericht);
}

void Puzzle::StatistikLaden(Statistik frueher) {
    aufzeichnung_.laden(std::move(frueher), uhr_.ortszeit().datum);
    BerichtAnbieten();
}

void Puzzle::BerichtAnbieten() {
    picture_.setMErgebnisEnabled(aufzeichnung_.ergebnisTeilbar());
    picture_.setMLoesungenEnabled(!laeuft_);
}

// The dialog closes for the question and opens again with the figures that follow.
void Puzzle::MStatistik() {
    bool nachFrage = false;
    // The figures are worked out anew on each pass, so a reset shows at once; the loop ends when
    // the dialog returns false.
    while (dialogs_.showStatistics(aufzeichnung_.statistik().kennzahlen(uhr_.ortszeit().datum),
                                   nachFrage)) {
        nachFrage = true;
        if (!dialogs_.askYesNo("Soll die Statistik wirklich zurückgesetzt werden? Die bisherigen "
                               "Spiele bleiben in einer umbenannten Datei erhalten.",
                               "Statistik")) {
            continue;
        }
        // Storage goes first: if it fails, the statistics in memory stay as they were.
        if (!storage_.resetJournal()) {
            dialogs_.messageBox("Die Statistik konnte nicht zurückgesetzt werden.", "Statistik");
            continue;
        }
        aufzeichnung_.zuruecksetzen();
        BerichtAnbieten();
    }
}

void Puzzle::MErgebnisKopieren() {
    const std::optional<std::string> text = aufzeichnung_.ergebnis();
    if (!text) {
        return;
    }
    dialogs_.setClipboardText(*text);
    const std::string vorspann = "Das Ergebnis ist in der Zwischenablage:\n";
    dialogs_.messageBox(vorspann + *text, Titel, vorspann + *aufzeichnung_.ergebnisVorgelesen());
}

void Puzzle::MLoesungen() {
    if (laeuft_) {
        return; // the list would give the answer away
    }
    const std::vector<Reihe>& loesungen = Loesungsreihen();
    Reihe raetsel;
    std::copy(inhalt_.teile.begin(), inhalt_.teile.end(), raetsel.begin());
    // After a lost game gewonnen_ is empty, as SpielBerichten clears it for each ended game.
    dialogs_.showSolutions(loesungenTitel(loesungen.size()),
                           loesungszeilen(loesungen, raetsel, gewonnen_));
}

} // namespace quirlex
