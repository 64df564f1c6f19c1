// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays games to their end as fast as it can and appends each to a journal, as the window
// does: every game is solved with eleven hints and one test. Game k of a player lasts
// `id` * 1000 + k seconds on its clock, so that a reader can tell whose game a line is.
// Usage: journal_player JOURNAL ID GAMES
#include "ScriptedUhr.h"
#include "game/BoardModel.h"
#include "game/Puzzle.h"
#include "record/JournalFile.h"
#include "runtime/RandomSource.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

long zahl(const char* text) {
    long wert = -1;
    std::from_chars(text, text + std::strlen(text), wert);
    return wert;
}

} // namespace

int main(int argc, char* argv[]) {
    const long id = argc == 4 ? zahl(argv[2]) : -1;
    const long spiele = argc == 4 ? zahl(argv[3]) : -1;
    if (id < 0 || spiele < 0) {
        std::fprintf(stderr, "usage: %s JOURNAL ID GAMES\n", argv[0]);
        return 2;
    }
    const quirlex::ui::JournalFile journal(argv[1]);
    quirlex::BoardModel board;
    quirlex::ClockRandomSource zufall;
    quirlex::ScriptedUhr uhr;
    quirlex::Puzzle puzzle(board, zufall, {}, uhr);
    board.bind(puzzle);
    puzzle.Start();
    for (long k = 0; k < spiele; ++k) {
        for (int n = 0; n < 11; ++n) {
            board.chooseTipp();
        }
        uhr.stetig += id * 1000 + k;
        if (!board.chooseMTest() ||
            board.recordedGames().size() != static_cast<std::size_t>(k + 1)) {
            std::fprintf(stderr, "game %ld did not end\n", k);
            return 1;
        }
        if (!journal.append(board.recordedGames().back())) {
            std::fprintf(stderr, "game %ld could not be appended\n", k);
            return 1;
        }
        puzzle.MNeu();
    }
    return 0;
}
