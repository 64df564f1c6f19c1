// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Puzzle.h"

#include "game/Board.h"
#include "game/Layout.h"
#include "game/Vorarbeiter.h"
#include "puzzle/Raetselcode.h"
#include "runtime/NumberText.h"
#include "runtime/Uhr.h"
#include "solver/BekannteGestalten.h"

#include <utility>

namespace quirlex {
namespace {

// Carries a game from its settings to its end and lets a Vorarbeiter make puzzles ahead. The
// settings and counters lie in stand_, from which both the window title and the requirements for
// further puzzles are derived. ErstesRaetselVorbereiten belongs before the first deal, Start
// resets stand_ and deals, and SpielBeenden shuts the controls and shows the result. Vorarbeit
// orders nothing until Vorausrechnen has been called once.
Uhr& systemUhr() {
    static SystemUhr uhr;
    return uhr;
}

} // namespace

Puzzle::Puzzle(BoardPicture& picture, BoardDialogs& dialogs, BoardSpeech& speech,
               BoardStorage& storage, RandomSource& zufall, Autor autor, Uhr& uhr)
    : picture_(picture), dialogs_(dialogs), speech_(speech), storage_(storage), zufall_(zufall),
      autor_(std::move(autor)), gewinnanteil_(bekannteGestalten()), uhr_(uhr) {}

Puzzle::Puzzle(Board& board, RandomSource& zufall, Autor autor, Uhr& uhr)
    : Puzzle(board, board, board, board, zufall, std::move(autor), uhr) {}

Puzzle::Puzzle(Board& board, RandomSource& zufall, Autor autor)
    : Puzzle(board, zufall, std::move(autor), systemUhr()) {}

Puzzle::~Puzzle() = default;

void Puzzle::ErstesRaetselVorbereiten(const Einstellungen& einstellungen,
                                      const std::optional<GemerktesRaetsel>& gemerkt) {
    if (einstellungen.schwierigkeit == Schwierigkeit::Beliebig) {
        return; // the first valid term is the puzzle: a thread would cost more
    }
    // A remembered puzzle counts only if it was made for exactly these settings, its code can be
    // read and the content has the same Stellen. If one of these fails, control falls through to
    // the Vorarbeiter below; if all hold, none is created here.
    if (gemerkt && gemerkt->fuer == einstellungen) {
        if (std::optional<Raetselinhalt> inhalt = RaetselcodeLesen(gemerkt->code).inhalt;
            inhalt && inhalt->Stellen == einstellungen.Stellen) {
            gemerkt_ = std::move(inhalt);
            return;
        }
    }
    vorarbeiter_ = std::make_unique<Vorarbeiter>(
        Vorgaben{einstellungen.MaxBetrag, einstellungen.Stellen, einstellungen.schwierigkeit},
        zufall_);
}

// The result is empty without a Vorarbeiter, with Beliebig, without a finished puzzle for the
// current settings, or when that puzzle has no code. The settings go along with the code because
// ErstesRaetselVorbereiten compares them at the next start.
std::optional<GemerktesRaetsel> Puzzle::RaetselFuerDenNaechstenStart() {
    const Vorgaben naechste = vorgaben();
    if (!vorarbeiter_ || naechste.schwierigkeit == Schwierigkeit::Beliebig) {
        return std::nullopt;
    }
    const std::optional<Raetselinhalt> inhalt = vorarbeiter_->fertigesRaetsel(naechste);
    std::optional<std::string> code = inhalt ? RaetselcodeVon(*inhalt) : std::nullopt;
    if (!code) {
        return std::nullopt;
    }
    return GemerktesRaetsel{einstellungen(), std::move(*code)};
}

void Puzzle::Vorausrechnen(const std::vector<Datum>& tage) {
    // A Vorarbeiter already made for the first puzzle is kept, together with what it holds.
    if (!vorarbeiter_) {
        vorarbeiter_ = std::make_unique<Vorarbeiter>();
    }
    // Must be set before the call of Vorarbeit below, which otherwise returns at once.
    vorausrechnen_ = true;
    vorarbeiter_->tageVorbereiten(tage);
    Vorarbeit();
}

Vorgaben Puzzle::vorgaben() const noexcept {
    return Vorgaben{stand_.MaxBetrag, stand_.Stellen, stand_.schwierigkeit};
}

Einstellungen Puzzle::einstellungen() const noexcept {
    return Einstellungen{stand_.MaxBetrag, stand_.Stellen, stand_.schwierigkeit};
}

// The copy of the random source is taken here, after the deal's last draw and before any
// draw of the next puzzle, so the puzzles made ahead are those that the next "Neues Spiel",
// "0" or "1" would make.
void Puzzle::Vorarbeit() {
    if (!vorausrechnen_) {
        return;
    }
    Vorgaben andere = vorgaben();
    // With Stellen 0 the second order is for 1, with 1 it is for 0; the other requirements stay
    // the same in both orders.
    andere.Stellen = stand_.Stellen == 0 ? 1 : 0;
    vorarbeiter_->beauftragen(inhalt_, {vorgaben(), andere}, zufall_);
}

void Puzzle::Start(const Einstellungen& einstellungen) {
    stand_.MaxBetrag = einstellungen.MaxBetrag;
    stand_.Stellen = einstellungen.Stellen;
    stand_.schwierigkeit = einstellungen.schwierigkeit;
    picture_.setStellenChecked(stand_.Stellen);
    picture_.setSchwierigkeitChecked(stand_.schwierigkeit);
    // With Spiele at 0, Fenstertitel goes back to the opening title; the reset therefore stands
    // before the new deal.
    stand_.Geloest = 0;
    stand_.Spiele = 0;
    stand_.Raetsel = Term{};
    NeuesSpiel();
}

// The home is read from the marker as the picture has it now, not from the layout's constants: a
// marker whose upper end is at 960 puts its tile at 960 + 120 = 1080.
void Puzzle::AtomHeim(int atom) {
    picture_.setAtomPosition(atom, picture_.markerX1(atom),
                             picture_.markerY1(atom) + layout::HeimAbstand);
}

void Puzzle::TestAnbieten(bool angeboten) {
    testAngeboten_ = angeboten;
    picture_.setErgebnisEnabled(angeboten);
    picture_.setMTestEnabled(angeboten);
}

std::string Puzzle::Fenstertitel() const {
    // Until the first game ends the window shows the title it opened with.
    if (stand_.Spiele == 0) {
        return std::string(Titel);
    }
    return "Quirlex " + integerText(stand_.Spiele) + " Spiel(e) davon " +
           integerText(stand_.Geloest) + " gelöst.";
}

// The caption in words: "Quirlex, 2 Spiele, davon 1 gelöst".
std::string Puzzle::FenstertitelVorgelesen() const {
    std::string titel(Titel);
    if (stand_.Spiele > 0) {
        titel += ", " + integerText(stand_.Spiele) + (stand_.Spiele == 1 ? " Spiel" : " Spiele") +
                 ", davon " + integerText(stand_.Geloest) + " gelöst";
    }
    return titel;
}

// A daily puzzle says so after the counters, until the next game begins.
void Puzzle::TitelZeigen() {
    std::string titel = Fenstertitel();
    std::string vorgelesen = FenstertitelVorgelesen();
    // This applies even while Spiele is 0, so the opening title can carry the day as well.
    if (tagesraetsel_) {
        titel += " – Tagesrätsel vom " + tagesraetsel_->text();
        vorgelesen += ", Tagesrätsel vom " + tagesraetsel_->gesprochen();
    }
    picture_.setCaption(titel);
    speech_.nameWindow(vorgelesen);
}

// The counters are not changed here, so they must already include this game when the call comes,
// or the title would show the old numbers. laeuft_ is cleared before the report and the
// description of the board, so that both are made from the state of an ended game.
void Puzzle::SpielBeenden() {
    TitelZeigen();
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        picture_.setAtomEnabled(i, false);
    }
    picture_.setMTippEnabled(false);
    TestAnbieten(false);
    laeuft_ = false;
    BerichtAnbieten();
    BoardBeschreiben();
}

} // namespace quirlex
