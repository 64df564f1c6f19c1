// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardDialogs.h"
#include "game/BoardPicture.h"
#include "game/Layout.h"
#include "game/Puzzle.h"
#include "game/Vorarbeiter.h"
#include "puzzle/Raetselmacher.h"
#include "puzzle/Tagesraetsel.h"
#include "runtime/NumberText.h"
#include "runtime/RandomSource.h"
#include "runtime/Uhr.h"
#include "term/GleicherWert.h"

#include <optional>
#include <string>
#include <utility>

namespace quirlex {
namespace {

std::string klassenHinweis(const Vorgaben& vorgaben, Schwierigkeit klasse) {
    const auto name = [](Schwierigkeit s) {
        return "„" + std::string(schwierigkeitName(s)) + "“";
    };
    return "Mit dem Maximum " + singleText(vorgaben.MaxBetrag) + " und " +
           (vorgaben.Stellen == 1 ? std::string("1 Dezimalstelle") : "0 Dezimalstellen") +
           " fand Quirlex kein Rätsel der Schwierigkeit " + name(vorgaben.schwierigkeit) + ". " +
           (klasse == Schwierigkeit::Beliebig
                ? std::string("Dieses Rätsel ist von beliebiger Schwierigkeit.")
                : "Dieses Rätsel ist " + name(klasse) + ".");
}

} // namespace

// Generation leaves the valid term in `Raetsel`, so it is read only once. A puzzle made
// ahead was drawn from a copy of the source, which the source then takes over: the draws
// are the same either way. A class that the settings leave empty is said once for those
// settings, after the deal, which stays on the board behind the box.
void Puzzle::NeuesSpiel() {
    const Vorgaben vorgaben = this->vorgaben();
    GemachtesRaetsel gemacht;
    // A puzzle left by the last run comes with no worker, so nothing waits for one.
    std::optional<Vorrat> vorrat =
        vorarbeiter_ ? vorarbeiter_->raetselNehmen(vorgaben) : std::nullopt;
    if (gemerkt_) {
        stand_.Raetsel.STerm(gemerkt_->term());
        gemacht = {*std::exchange(gemerkt_, std::nullopt), vorgaben.schwierigkeit};
    } else if (vorrat) {
        zufall_.fortsetzen(*vorrat->zufall);
        stand_.Raetsel.STerm(vorrat->inhalt.term());
        gemacht = {std::move(vorrat->inhalt), vorrat->klasse};
    } else {
        gemacht = RaetselMachen(zufall_, vorgaben, gewinnanteil_, stand_.Raetsel);
    }
    Spielen(std::move(gemacht.inhalt), std::nullopt);
    if (gemacht.klasse != vorgaben.schwierigkeit && klasseGemeldet_ != vorgaben) {
        klasseGemeldet_ = vorgaben;
        dialogs_.messageBox(klassenHinweis(vorgaben, gemacht.klasse), Titel);
    }
}

void Puzzle::RaetselSpielen(const Raetselinhalt& inhalt) {
    stand_.Raetsel.STerm(inhalt.term());
    Spielen(inhalt, std::nullopt);
}

void Puzzle::TagesraetselSpielen(const Datum& heute) {
    std::optional<Raetselinhalt> vorbereitet;
    if (vorarbeiter_) {
        vorbereitet = vorarbeiter_->tagesraetselNehmen(heute);
    }
    const Raetselinhalt inhalt = vorbereitet ? std::move(*vorbereitet) : Tagesraetsel(heute);
    stand_.Raetsel.STerm(inhalt.term());
    Spielen(inhalt, heute);
}

void Puzzle::Spielen(Raetselinhalt inhalt, const std::optional<Datum>& tagesraetsel) {
    // A drag in progress ends with the old game: its tile goes home with the others, and the
    // next press starts a drag of the new game.
    stand_.Ziehen = false;
    LandungZeigen();
    stand_.Versuche = 0;
    laeuft_ = true;
    getippt_.clear();
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        picture_.setAtomEnabled(i, true);
    }
    picture_.setMTippEnabled(true);
    TestAnbieten(false);
    loesungen_.reset();
    inhalt_ = std::move(inhalt);
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        stand_.Platz[i] = -1;
        stand_.Belegung[i] = -1;
        AtomHeim(i);
    }
    ziel_ = wertText(stand_.Raetsel);
    picture_.setErgebnisCaption(ziel_);
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        picture_.setAtomCaption(i, inhalt_.beschriftung[i]);
    }
    // The caption names a daily puzzle, and forgets it with the next game.
    const bool tagWechselt = tagesraetsel_ || tagesraetsel;
    tagesraetsel_ = tagesraetsel;
    if (tagWechselt) {
        TitelZeigen();
    }
    beginn_ = uhr_.sekunden();
    tipps_ = 0;
    BerichtAnbieten();
    // A new deal: the frame starts again on the first tile of the rack.
    fokus_ = {};
    brettFokus_ = {};
    NeuesRaetselAnsagen();
    BoardBeschreiben();
    Vorarbeit();
}

} // namespace quirlex
