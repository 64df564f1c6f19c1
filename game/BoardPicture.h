// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Steuerelement.h"
#include "puzzle/Schwierigkeit.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quirlex {

// What the player sees of the board: the tiles, slots and rack markers, the target, the
// caption, the focus frame, the landing mark, the typed beginning of a piece and the states
// of the menu items. Positions are single-precision twips from the top left corner of the
// client area.
class BoardPicture {
public:
    virtual ~BoardPicture() = default;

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
    virtual void setCaption(std::string_view caption) = 0;
    // Frame, title bar and menu bar included.
    virtual float outerWidth() const = 0;
    virtual float outerHeight() const = 0;
    // Closing the only window ends the program.
    virtual void close() = 0;
    // Keyboard play. The focus frame is drawn around one control, and the accessible
    // focus moves with it.
    virtual void setFocusFrame(Steuerelement control) = 0;
    // The beginning of a piece typed so far, shown where its tile will go, in slot Btom(slot);
    // an empty text shows none.
    virtual void showTyped(int slot, std::string_view text) = 0;
    // The menu items "Ergebnis kopieren" and "Lösungen"; while disabled neither can be chosen.
    virtual void setMErgebnisEnabled(bool enabled) = 0;
    virtual void setMLoesungenEnabled(bool enabled) = 0;
    // The submenus "Dezimalstellen" and "Schwierigkeit" mark the choice in force, and only it.
    virtual void setStellenChecked(std::int16_t stellen) = 0;
    virtual void setSchwierigkeitChecked(Schwierigkeit schwierigkeit) = 0;
};

} // namespace quirlex
