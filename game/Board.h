// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BoardDialogs.h"
#include "game/BoardPicture.h"
#include "game/BoardSpeech.h"
#include "game/BoardStorage.h"

namespace quirlex {

// A whole board, as the Qt window and the in-memory board model are: everything the game
// logic needs of a window, and nothing more, in the parts that Puzzle takes one by one.
class Board : public BoardPicture, public BoardDialogs, public BoardSpeech, public BoardStorage {
public:
    ~Board() override = default;
};

} // namespace quirlex
