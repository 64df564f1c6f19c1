// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardModel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quirlex {
namespace {

// Plays the window's part in memory: pointer, key and menu calls become handler calls on the bound
// Puzzle, and what the game asks of the board is stored or answered from queues. Pointer calls
// build on each other, from drag and clickAtom through pressOnAtom and pressAt down to moveTo,
// press and release. These share the pointer position, the held button bits and the capturing
// tile, and update them before the game is called. A Puzzle must be bound before an event gets
// through, or puzzle() throws.
void pruefeIndex(int i, int anzahl) {
    if (i < 0 || i >= anzahl) {
        throw std::out_of_range("board index out of range");
    }
}

} // namespace

BoardModel::BoardModel(float aussenBreite, float aussenHoehe)
    : aussenBreite_(aussenBreite), aussenHoehe_(aussenHoehe) {
    // The board as designed: tiles in index order on the rack, each showing "(", later ones
    // drawn over earlier ones where their borders overlap.
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        atome_[i] = Atom{layout::atomLeft(i), layout::AtomTop, "(", true};
        zOrder_.push_back(i);
    }
}

void BoardModel::setAtomPosition(int i, float left, float top) {
    Atom& atom = atome_.at(i);
    atom.left = left;
    atom.top = top;
}

void BoardModel::setAtomCaption(int i, std::string_view caption) {
    atome_.at(i).caption = caption;
}

// Taking the index out before appending it keeps each tile in the order exactly once. The check
// comes first because atomAt later uses these indices without one.
void BoardModel::raiseAtom(int i) {
    pruefeIndex(i, layout::AtomAnzahl);
    std::erase(zOrder_, i);
    zOrder_.push_back(i);
}

float BoardModel::slotLeft(int j) const {
    pruefeIndex(j, layout::AtomAnzahl);
    return layout::slotLeft(j);
}

float BoardModel::slotTop(int j) const {
    pruefeIndex(j, layout::AtomAnzahl);
    return layout::SlotTop;
}

float BoardModel::markerX1(int k) const {
    pruefeIndex(k, layout::MarkerAnzahl);
    return layout::markerX(k);
}

float BoardModel::markerY1(int k) const {
    pruefeIndex(k, layout::MarkerAnzahl);
    return layout::MarkerY1;
}

void BoardModel::setErgebnisCaption(std::string_view caption) {
    ergebnisCaption_ = caption;
}

void BoardModel::setCaption(std::string_view caption) {
    caption_ = caption;
}

void BoardModel::messageBox(std::string_view text, std::string_view title,
                            std::string_view vorgelesen) {
    // The three lists grow together, so one position in each describes the same box. The number of
    // games is taken now, which shows whether a game was recorded before or after its message.
    meldungen_.push_back({std::string(text), std::string(title)});
    spieleBeiMeldung_.push_back(spiele_.size());
    vorgelesen_.emplace_back(vorgelesen);
}

std::optional<std::string> BoardModel::inputBox(std::string_view prompt, std::string_view title,
                                                std::string_view defaultText) {
    // Stored before the script is checked, so the prompt can still be looked up after the
    // exception.
    eingaben_.push_back({std::string(prompt), std::string(title), std::string(defaultText)});
    if (antworten_.empty()) {
        throw std::logic_error("input box opened without a scripted answer");
    }
    std::optional<std::string> antwort = std::move(antworten_.front());
    antworten_.pop_front();
    return antwort;
}

// The texts of all controls in one array: the tiles, then the slots, then the target.
std::size_t BoardModel::textIndex(Steuerelement control) {
    // The target has no index, so control.index is ignored for it. With n tiles, slot 3 lands at n
    // + 3 and the target at 2n, the last of the 2n + 1 entries.
    if (control.art == Steuerelement::Art::Ergebnis) {
        return 2 * layout::AtomAnzahl;
    }
    pruefeIndex(control.index, layout::AtomAnzahl);
    return static_cast<std::size_t>(control.index) +
           (control.art == Steuerelement::Art::Btom ? layout::AtomAnzahl : 0);
}

const Beschreibung& BoardModel::description(Steuerelement control) const {
    return texte_[textIndex(control)];
}

void BoardModel::describe(Steuerelement control, const Beschreibung& beschreibung) {
    texte_[textIndex(control)] = beschreibung;
}

// An empty text hides the typed beginning. The slot is then neither checked nor kept, so a caller
// may pass any number with it.
void BoardModel::showTyped(int slot, std::string_view text) {
    if (!text.empty()) {
        pruefeIndex(slot, layout::AtomAnzahl);
    }
    getippt_ = text;
    getipptSlot_ = text.empty() ? -1 : slot;
}

void BoardModel::saveSettings(const Einstellungen& einstellungen) {
    gespeichert_.push_back(einstellungen);
}

bool BoardModel::showStatistics(const Kennzahlen& zahlen, bool nachFrage) {
    statistiken_.push_back(zahlen);
    nachFragen_.push_back(nachFrage);
    if (statistikAntworten_.empty()) {
        return false;
    }
    const bool zuruecksetzen = statistikAntworten_.front();
    statistikAntworten_.pop_front();
    return zuruecksetzen;
}

bool BoardModel::askYesNo(std::string_view text, std::string_view title) {
    fragen_.push_back({std::string(text), std::string(title)});
    if (jaNeinAntworten_.empty()) {
        throw std::logic_error("yes/no question without a scripted answer");
    }
    const bool ja = jaNeinAntworten_.front();
    jaNeinAntworten_.pop_front();
    return ja;
}

bool BoardModel::resetJournal() {
    // Counts a reset that works; a refused one leaves the count as it is and returns false.
    zurueckgesetzt_ += zuruecksetzenGeht_ ? 1 : 0;
    return zuruecksetzenGeht_;
}

void BoardModel::showSolutions(std::string_view title, const std::vector<Loesungszeile>& zeilen) {
    loesungslisten_.push_back({std::string(title), zeilen});
}

void BoardModel::pressKey(Taste taste) {
    if (!geschlossen_) {
        puzzle().TasteDruecken(taste);
    }
}

void BoardModel::typeText(std::string_view text) {
    for (const char zeichen : text) {
        // Asked again for each character, because the game may close the board while it handles
        // the one before.
        if (!geschlossen_) {
            puzzle().TextTippen(std::string_view(&zeichen, 1));
        }
    }
}

Puzzle& BoardModel::puzzle() const {
    if (puzzle_ == nullptr) {
        throw std::logic_error("board event without a bound puzzle");
    }
    return *puzzle_;
}

bool BoardModel::erreichbar(int i) const {
    // The test for -1, which stands for no tile, must come first, since the array access after it
    // is unchecked.
    return i >= 0 && atome_[i].enabled && !geschlossen_;
}

int BoardModel::atomAt(float x, float y) const {
    // Walks from the top of the drawing order down, so the tile drawn last wins. Left and top
    // edges belong to a tile, right and bottom edges do not, so a point where two tiles touch hits
    // one of them. Disabled tiles are found as well and thus shield what lies beneath them.
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        const Atom& atom = atome_[*it];
        if (x >= atom.left && x < atom.left + layout::FeldBreite && y >= atom.top &&
            y < atom.top + layout::FeldHoehe) {
            return *it;
        }
    }
    return -1;
}

void BoardModel::moveTo(float x, float y) {
    zeigerX_ = x;
    zeigerY_ = y;
    // Held buttons keep the capture, also when it belongs to no tile.
    const int ziel = gehalten_ != 0 ? erfasst_ : atomAt(x, y);
    if (erreichbar(ziel)) {
        // The game gets coordinates relative to the tile's corner. During a capture they may lie
        // outside the tile: with its left edge at 300 and the pointer at 250, x is -50.
        puzzle().AtomMouseMove(ziel, gehalteneTasten(), modifiers_, x - atome_[ziel].left,
                               y - atome_[ziel].top);
    }
}

void BoardModel::press(MouseButton button) {
    const auto bit = static_cast<std::uint8_t>(button);
    // A button that is already down cannot go down again, so each press delivered has one matching
    // release.
    if ((gehalten_ & bit) != 0) {
        return;
    }
    // The first button decides the capture. Further buttons go to the same tile, wherever the
    // pointer is by then.
    if (gehalten_ == 0) {
        // A press on a disabled tile or beside the tiles captures for the window, which
        // has no handler.
        erfasst_ = atomAt(zeigerX_, zeigerY_);
    }
    gehalten_ |= bit;
    if (erreichbar(erfasst_)) {
        puzzle().AtomMouseDown(erfasst_, button, modifiers_, zeigerX_ - atome_[erfasst_].left,
                               zeigerY_ - atome_[erfasst_].top);
    }
}

void BoardModel::release(MouseButton button) {
    const auto bit = static_cast<std::uint8_t>(button);
    if ((gehalten_ & bit) == 0) {
        return;
    }
    gehalten_ &= static_cast<std::uint8_t>(~bit);
    // Kept aside because the last release clears the capture before the game is called, yet must
    // still reach the tile that held it.
    const int ziel = erfasst_;
    if (gehalten_ == 0) {
        erfasst_ = -1;
    }
    if (erreichbar(ziel)) {
        puzzle().AtomMouseUp(ziel, button, modifiers_, zeigerX_ - atome_[ziel].left,
                             zeigerY_ - atome_[ziel].top);
    }
}

void BoardModel::pressAt(float x, float y, MouseButton button) {
    // The move comes first because press takes its position from the stored pointer. With no
    // button held, the tile under the pointer therefore sees a move before the press.
    moveTo(x, y);
    press(button);
}

void BoardModel::pressOnAtom(int i, float x, float y, MouseButton button) {
    pruefeIndex(i, layout::AtomAnzahl);
    // This aims at a point, not at a tile: if another tile covers that point, it receives the
    // press instead of tile i.
    pressAt(atome_[i].left + x, atome_[i].top + y, button);
}

void BoardModel::drag(int i, float left, float top, float grabX, float grabY) {
    pressOnAtom(i, grabX, grabY);
    // Adding the grab offset puts the corner where it was asked for if the tile follows the
    // pointer: for left 500, grabbed at 100, the pointer goes to 600.
    moveTo(left + grabX, top + grabY);
    release(MouseButton::Left);
}

void BoardModel::clickAtom(int i) {
    pressOnAtom(i, layout::FeldBreite / 2, layout::FeldHoehe / 2);
    release(MouseButton::Left);
}

bool BoardModel::clickErgebnis() {
    // Checked before puzzle(), so a disabled or closed board returns false even with no Puzzle
    // bound.
    if (!ergebnisEnabled_ || geschlossen_) {
        return false;
    }
    puzzle().ErgebnisClick();
    return true;
}

bool BoardModel::chooseMTest() {
    if (!mTestEnabled_ || geschlossen_) {
        return false;
    }
    puzzle().MTest();
    return true;
}

bool BoardModel::chooseErgebnisKopieren() {
    if (!mErgebnisEnabled_ || geschlossen_) {
        return false;
    }
    puzzle().MErgebnisKopieren();
    return true;
}

bool BoardModel::chooseLoesungen() {
    if (!mLoesungenEnabled_ || geschlossen_) {
        return false;
    }
    puzzle().MLoesungen();
    return true;
}

bool BoardModel::chooseTipp() {
    if (!mTippEnabled_ || geschlossen_) {
        return false;
    }
    // The result is settled before the game runs: true means delivered, even if the handler
    // disables this item or closes the board.
    puzzle().MTipp();
    return true;
}

} // namespace quirlex
