// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Einstellungen.h"
#include "game/Steuerelement.h"
#include "game/Tastatur.h"
#include "puzzle/Datum.h"
#include "puzzle/Raetselinhalt.h"
#include "puzzle/Raetselmacher.h"
#include "puzzle/Schwierigkeit.h"
#include "record/Aufzeichnung.h"
#include "record/Spielbericht.h"
#include "record/Statistik.h"
#include "solver/Gewinnanteil.h"
#include "solver/Loeser.h"
#include "term/Term.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlex {

class Board;
class BoardDialogs;
class BoardPicture;
class BoardSpeech;
class BoardStorage;
class RandomSource;
class Uhr;
class Vorarbeiter;

// The buttons and keys that a tile's mouse event reports; the game reads neither.
enum class MouseButton : std::uint8_t { Left = 1, Right = 2, Middle = 4 };
enum Modifier : int { KeinModifier = 0, Shift = 1, Ctrl = 2, Alt = 4 };

// Who wrote the game, for the information message.
struct Autor {
    std::string name;
    std::string email;
};

// Everything a game remembers between two events, under the names the rules use.
struct Spielstand {
    bool Ziehen = false;
    std::int16_t ZiehAtom = 0;
    float StartX = 0; // twips, in the grabbed tile's own coordinates
    float StartY = 0;
    float MaxBetrag = 0;                     // single precision, as the numbers are generated
    std::array<std::int16_t, 11> Platz{};    // by tile: its slot, or -1 on the rack
    std::array<std::int16_t, 11> Belegung{}; // by slot: its tile, or -1 when empty
    Term Raetsel;
    std::int16_t Versuche = 0;
    std::int16_t Stellen = 0;
    Schwierigkeit schwierigkeit = Schwierigkeit::Beliebig; // of new puzzles
    // Counted wider than the 16 bits of old so that the caption never wraps.
    std::int64_t Geloest = 0;
    std::int64_t Spiele = 0;
};

// The whole game: its state and every routine, driven by one call per window event. It
// sees the window only through the parts of a board: what it draws on, the dialogs it asks
// through, what a screen reader says, and what is kept across runs.
class Puzzle {
public:
    // With the clock that times the games and dates the journal; tests script it.
    Puzzle(BoardPicture& picture, BoardDialogs& dialogs, BoardSpeech& speech, BoardStorage& storage,
           RandomSource& zufall, Autor autor, Uhr& uhr);
    // Every part from one board, as the window and the board model are.
    Puzzle(Board& board, RandomSource& zufall, Autor autor, Uhr& uhr);
    // With the system clock.
    Puzzle(Board& board, RandomSource& zufall, Autor autor);
    // Waits for the worker's job in hand, if there is one.
    ~Puzzle();
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;

    // Start-up: the settings, as remembered or the defaults, then the first game. Call
    // once, before the window is first shown. The settings are valid values (see
    // einstellungenAus).
    void Start(const Einstellungen& einstellungen = {});
    // Start-up of a class other than "Beliebig", whose first puzzle may take a good many
    // attempts. With `gemerkt`, the puzzle that the last run made ahead, for these very
    // settings, the first game is that one, and no puzzle is made while the window is built:
    // the run then draws from the source only from its second game on. Otherwise, or where
    // its code does not read as a puzzle of these decimal places, it starts the worker on
    // the first puzzle now, so that it is found while the window is still being built, and
    // Start takes it; the games stay exactly those without it. Before Start, with the same
    // settings and no draw from the source in between.
    void ErstesRaetselVorbereiten(const Einstellungen& einstellungen,
                                  const std::optional<GemerktesRaetsel>& gemerkt = std::nullopt);
    // For the next run to begin with: the next puzzle for the settings in play, of their class
    // (not "Beliebig"), once the worker has made it; nothing while it is still at work.
    std::optional<GemerktesRaetsel> RaetselFuerDenNaechstenStart();
    // The statistics of the earlier runs, read from the journal while this one started;
    // the games that ended before join them. Once, at any time after Start; after a reset
    // of the statistics they are dropped. Until then "Statistik" shows this run's games and
    // "Ergebnis kopieren" is not offered.
    void StatistikLaden(Statistik frueher);
    // Starts the worker that works out ahead, after every deal, the winning rows of the
    // puzzle in play and the next puzzle for either number of decimal places, and once the
    // daily puzzles of `tage`. The games stay exactly those without it. Once, after Start;
    // the window calls it after its first frame.
    void Vorausrechnen(const std::vector<Datum>& tage);
    // The worker, once started: tests and benchmarks wait for it as a player's pause would.
    Vorarbeiter* vorarbeiter() noexcept { return vorarbeiter_.get(); }

    void NeuesSpiel();
    // Starts a new game of the given puzzle, as a code or the daily puzzle gives it: the
    // same tiles in the same places, the same target and the same solution. The settings
    // stay as they are; the game counts like any other.
    void RaetselSpielen(const Raetselinhalt& inhalt);
    // The daily puzzle of `heute`, the player's local date (a valid one), as a new game.
    void TagesraetselSpielen(const Datum& heute);

    // The current game's puzzle, as it was dealt.
    const Raetselinhalt& inhalt() const noexcept { return inhalt_; }
    // The current game's code, in groups of four as the player sees it.
    std::string Raetselcode() const;
    // The day whose daily puzzle the current game is; nothing for any other game.
    const std::optional<Datum>& tagesraetsel() const noexcept { return tagesraetsel_; }

    // Tile events, with the pointer in twips relative to the tile's top left corner.
    void AtomMouseDown(int atom, MouseButton button, int modifier, float x, float y);
    void AtomMouseMove(int atom, MouseButton button, int modifier, float x, float y);
    void AtomMouseUp(int atom, MouseButton button, int modifier, float x, float y);

    // A click on the target label.
    void ErgebnisClick();
    void TermTesten();
    // One step towards a winning row: a tile into the leftmost empty slot, or a wrong one
    // home. Neither a test nor counted; nothing while a tile is held or the game has ended.
    void Tipp();

    // Menu items.
    void MNeu();
    void MTest();
    void MTipp();
    void MMax();
    void M0();
    void M1();
    void MRaetselcodeKopieren();
    void MRaetselcodeEingeben();
    void MTagesraetsel(const Datum& heute);
    // An item of "Schwierigkeit": the class of the next puzzles; no new game.
    void MSchwierigkeit(Schwierigkeit schwierigkeit);
    void MInfo();
    void MEnde();
    // The statistics of every ended game, and a reset of them (PuzzleJournal.cpp).
    void MStatistik();
    // The day's result of the daily puzzle to the clipboard; only once it has ended.
    void MErgebnisKopieren();
    // Every winning row of the puzzle; only once the game has ended.
    void MLoesungen();

    // Keyboard play: a key of the board, and text typed on it (UTF-8), one call per key.
    // Both do nothing while the mouse holds a tile.
    void TasteDruecken(Taste taste);
    void TextTippen(std::string_view text);

    const Spielstand& stand() const noexcept { return stand_; }

private:
    // The title of every message box and of the input box.
    static constexpr std::string_view Titel = "Quirlex";

    // A new game of the puzzle, whose term `Raetsel` already holds; a daily puzzle names
    // its day.
    void Spielen(Raetselinhalt inhalt, const std::optional<Datum>& tagesraetsel);
    // The window caption without the note of a daily puzzle, as shown and in words.
    std::string Fenstertitel() const;
    std::string FenstertitelVorgelesen() const;
    void TitelZeigen();
    void AtomHeim(int atom);
    void Ablegen(int atom);
    // Where tile `atom` lands when let go where it stands now: a slot, or -1 for home.
    int Landeplatz(int atom) const;
    // Marks that place for the held tile while a drag goes on, and no place after it.
    void LandungZeigen();
    void TestAnbieten(bool angeboten);
    void SpielBeenden();
    void LoesungZeigen();
    void EinstellungenMerken();
    // What the next puzzle is made with.
    Vorgaben vorgaben() const noexcept;
    // The settings in play, as they are kept.
    Einstellungen einstellungen() const noexcept;
    // The worker's orders for the puzzle in play and the settings as they are now.
    void Vorarbeit();
    // The winning rows of the current puzzle, worked out by the first call that needs them.
    const std::vector<Reihe>& Loesungsreihen();
    // The ended game into the statistics and to the board's journal, before the box that
    // tells the player and before SpielBeenden.
    void SpielBerichten(Ausgang ausgang);
    // Enables "Ergebnis kopieren" and "Lösungen" as the state of the game allows.
    void BerichtAnbieten();

    // Keyboard play (PuzzleKeys.cpp, PuzzleDescription.cpp).
    struct Fokus {
        enum class Bereich : std::uint8_t { Regal, Reihe, Ziel };
        Bereich bereich = Bereich::Regal;
        int index = 0; // on the rack a tile, in the row a slot
    };
    void Betaetigen();
    void Tragen(int atom, float left, float top);
    void InFreienSlot(int atom);
    void Heimschicken(int atom);
    void Tippen(char zeichen);
    int regalAtom(std::string_view caption, bool ganz) const;
    bool nurGanz(std::string_view caption) const;
    int letztesReihenAtom() const;
    int ersterFreierSlot() const;
    void FokusSchieben(int richtung);
    void FokusZurReihe();
    void FokusZumRegal();
    void FokusRichten();
    int naechstesRegalAtom(int platz) const;
    Steuerelement fokusElement() const;
    // Hands the board its focus frame and what a screen reader reads of every control, and
    // announces what changed since the last call; after every change of the board's state.
    void BoardBeschreiben();
    // What a screen reader says (PuzzleDescription.cpp).
    void AenderungenAnsagen();
    void NeuesRaetselAnsagen();
    void LoesungAnsagen();
    // A typed key that no tile on the rack takes.
    void Ablehnen(std::string_view getippt);

    BoardPicture& picture_;
    BoardDialogs& dialogs_;
    BoardSpeech& speech_;
    BoardStorage& storage_;
    RandomSource& zufall_;
    Autor autor_;
    Spielstand stand_;
    // The current puzzle. Its pieces reveal the solution: a negative number is one piece
    // there but three tokens of `Raetsel`.
    Raetselinhalt inhalt_;
    std::optional<Datum> tagesraetsel_;
    // Mirrors the enabled state of `Ergebnis` and `MTest`, so that a test is only ever run
    // on a full row of a running game.
    bool testAngeboten_ = false;
    // From NeuesSpiel to the end of the game; the tiles and `MTipp` are enabled exactly then.
    bool laeuft_ = false;
    // The place marked for the held tile: a slot, -1 for home, or KeineLandung.
    static constexpr int KeineLandung = -2;
    int landung_ = KeineLandung;
    Fokus fokus_;
    // Where the focus was on the board when Tab took it to the target.
    Fokus brettFokus_;
    // The typed beginning of a piece that one tile's caption begins with, waiting for the
    // next key: "(" could still become "(-3)".
    std::string getippt_;
    // The caption of `Ergebnis`: the target of the current puzzle, as shown.
    std::string ziel_;
    // What a screen reader was last told: each tile's slot, whether the test was offered,
    // and the typed beginning of a piece.
    std::array<std::int16_t, 11> angesagtePlaetze_{};
    bool angesagtesAngebot_ = false;
    std::string angesagtGetippt_;
    // Judges the classes of new puzzles, faster with every puzzle it has judged.
    Gewinnanteil gewinnanteil_;
    // The settings for which the player was last told that their class turned up empty.
    std::optional<Vorgaben> klasseGemeldet_;
    // The winning rows of the current puzzle, once a hint or "Lösungen" has asked for them.
    std::optional<std::vector<Reihe>> loesungen_;

    // The journal of the current game and of those before (PuzzleJournal.cpp).
    Uhr& uhr_;
    Aufzeichnung aufzeichnung_;
    std::int64_t beginn_ = 0;       // the clock's seconds at the deal
    int tipps_ = 0;                 // hints taken in the current game
    std::optional<Reihe> gewonnen_; // the row that won the last game

    // The first game's puzzle, where the last run left one (ErstesRaetselVorbereiten).
    std::optional<Raetselinhalt> gemerkt_;

    // Last, so that the worker has stopped before anything it was given goes.
    std::unique_ptr<Vorarbeiter> vorarbeiter_;
    // Whether the worker works ahead after every deal, from Vorausrechnen on.
    bool vorausrechnen_ = false;
};

} // namespace quirlex
