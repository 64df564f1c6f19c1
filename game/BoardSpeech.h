// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Steuerelement.h"

#include <string_view>

namespace quirlex {

// What a screen reader says of the board, and the sound of a refused key.
class BoardSpeech {
public:
    virtual ~BoardSpeech() = default;

    // A short sound for a key that does nothing.
    virtual void beep() = 0;
    // What a screen reader reads of the control when it comes to it.
    virtual void describe(Steuerelement control, const Beschreibung& beschreibung) = 0;
    // What a screen reader says once, right away, in German: a change on the board that a
    // sighted player sees happen. Several in a row are said in order.
    virtual void announce(std::string_view text) = 0;
    // What a screen reader reads as the window's name: its caption in words, since it reads
    // the caption's brackets and points as punctuation.
    virtual void nameWindow(std::string_view name) = 0;
};

} // namespace quirlex
