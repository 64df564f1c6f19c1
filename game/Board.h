// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Einstellungen.h"
#include "game/Loesungsliste.h"
#include "game/Schwierigkeit.h"
#include "game/Spielbericht.h"
#include "game/Statistik.h"
#include "game/Steuerelement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlex {

// What the game logic needs of a window, and nothing more. Positions are single-precision
// twips from the top left corner of the client area. The Qt window and the in-memory
// board model both implement it.
class Board {
public:
    virtual ~Board() = default;

    // Tile Atom(i), 0 <= i <= 10.
    virtual float atomLeft(int i) const = 0;
    virtual float atomTop(int i) const = 0;
    virtual void setAtomLeft(int i, float left) = 0;
    virtual void setAtomTop(int i, float top) = 0;
    // Both at once: the window moves the tile once, not twice.
    virtual void setAtomPosition(int i, float left, float top) = 0;
    virtual std::string atomCaption(int i) const = 0;
    virtual void setAtomCaption(int i, std::string_view caption) = 0;
    // A disabled tile is drawn as disabled and delivers no mouse events.
    virtual void setAtomEnabled(int i, bool enabled) = 0;
    // Above every other control, until another tile is raised.
    virtual void raiseAtom(int i) = 0;
    // Marks the place where the held tile lands when let go now: a tile's rectangle with its
    // top left corner at (left, top), a slot or the tile's home. One mark at a time; showing
    // it elsewhere moves it.
    virtual void showLanding(float left, float top) = 0;
    virtual void hideLanding() = 0;

    // Slot Btom(j), 0 <= j <= 10.
    virtual float slotLeft(int j) const = 0;
    virtual float slotTop(int j) const = 0;

    // Rack marker Line2(k), 0 <= k <= 11: its upper end.
    virtual float markerX1(int k) const = 0;
    virtual float markerY1(int k) const = 0;

    // The target label; while disabled it delivers no click.
    virtual void setErgebnisCaption(std::string_view caption) = 0;
    virtual void setErgebnisEnabled(bool enabled) = 0;

    // The menu item "Term testen"; while disabled it cannot be chosen.
    virtual void setMTestEnabled(bool enabled) = 0;
    // The menu item "Tipp"; while disabled it cannot be chosen.
    virtual void setMTippEnabled(bool enabled) = 0;

    // The window caption, and what a screen reader reads as the window's name: the same in
    // words, since it reads the caption's brackets and points as punctuation.
    virtual void setCaption(std::string_view caption, std::string_view vorgelesen) = 0;
    // Frame, title bar and menu bar included.
    virtual float outerWidth() const = 0;
    virtual float outerHeight() const = 0;
    // Closing the only window ends the program.
    virtual void close() = 0;

    // Modal: the text, the title, one "OK" button, no icon. Returns when closed. A screen
    // reader reads `vorgelesen` instead of the text, unless it is empty: the text with its
    // codes spelled and its dates in words.
    virtual void messageBox(std::string_view text, std::string_view title,
                            std::string_view vorgelesen) = 0;
    // A box that reads as it shows.
    void messageBox(std::string_view text, std::string_view title) { messageBox(text, title, {}); }
    // Modal: the text entered, or nothing when cancelled or closed.
    virtual std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                                std::string_view defaultText) = 0;

    // Keyboard play. The focus frame is drawn around one control, and the accessible
    // focus moves with it.
    virtual void setFocusFrame(Steuerelement control) = 0;
    // A short sound for a key that does nothing.
    virtual void beep() = 0;
    // What a screen reader reads of the control when it comes to it.
    virtual void describe(Steuerelement control, const Beschreibung& beschreibung) = 0;
    // What a screen reader says once, right away, in German: a change on the board that a
    // sighted player sees happen. Several in a row are said in order.
    virtual void announce(std::string_view text) = 0;
    // The beginning of a piece typed so far, shown where its tile will go, in slot Btom(slot);
    // an empty text shows none.
    virtual void showTyped(int slot, std::string_view text) = 0;

    // The settings as the player last chose them, kept for the next start. Keeping them
    // may fail; the game goes on all the same.
    virtual void saveSettings(const Einstellungen& einstellungen) = 0;

    // An ended game for the journal of games, which keeps it across runs. Keeping it may
    // fail; the game goes on all the same.
    virtual void recordGame(const Spielbericht& bericht) = 0;
    // Modal: the statistics, with a way to reset them. True when the player chose
    // "Zurücksetzen", false when the dialog was closed. `nachFrage`: it opens again after
    // the question of "Zurücksetzen", with the focus back on that button.
    virtual bool showStatistics(const Kennzahlen& zahlen, bool nachFrage) = 0;
    // Modal: the text, the title, the buttons "Ja" and "Nein". True for "Ja".
    virtual bool askYesNo(std::string_view text, std::string_view title) = 0;
    // Starts the journal afresh: the old one is kept under another name, nothing deleted.
    // False when that failed.
    virtual bool resetJournal() = 0;
    // The menu items "Ergebnis kopieren" and "Lösungen"; while disabled neither can be chosen.
    virtual void setMErgebnisEnabled(bool enabled) = 0;
    virtual void setMLoesungenEnabled(bool enabled) = 0;
    // The text on the clipboard.
    virtual void setClipboardText(std::string_view text) = 0;
    // Modal: a list of rows under a title, one row a line. Returns when closed.
    virtual void showSolutions(std::string_view title,
                               const std::vector<Loesungszeile>& zeilen) = 0;
    // The submenus "Dezimalstellen" and "Schwierigkeit" mark the choice in force, and only it.
    virtual void setStellenChecked(std::int16_t stellen) = 0;
    virtual void setSchwierigkeitChecked(Schwierigkeit schwierigkeit) = 0;
};

} // namespace quirlex
