// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Loesungsliste.h"
#include "record/Statistik.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlex {

// The modal dialogs over the board, and the clipboard.
class BoardDialogs {
public:
    virtual ~BoardDialogs() = default;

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
    // Modal: the statistics, with a way to reset them. True when the player chose
    // "Zurücksetzen", false when the dialog was closed. `nachFrage`: it opens again after
    // the question of "Zurücksetzen", with the focus back on that button.
    virtual bool showStatistics(const Kennzahlen& zahlen, bool nachFrage) = 0;
    // Modal: the text, the title, the buttons "Ja" and "Nein". True for "Ja".
    virtual bool askYesNo(std::string_view text, std::string_view title) = 0;
    // The text on the clipboard.
    virtual void setClipboardText(std::string_view text) = 0;
    // Modal: a list of rows under a title, one row a line. Returns when closed.
    virtual void showSolutions(std::string_view title,
                               const std::vector<Loesungszeile>& zeilen) = 0;
};

} // namespace quirlex
