// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchSummary.h"
#include "ui/Application.h"

#include <QApplication>

// Dragging and dropping a tile of the game's window against two yardsticks, a bare label
// and a painted board of the same picture, and a new game in the window; on Qt's offscreen
// platform unless the caller chose another; reading a journal of 100,000 games, and the
// dialog of every solution of the puzzle with the most. Wall time throughout.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    quirlex::ui::setUpApplication(app);
    // As in the game once its first frame is out.
    quirlex::ui::setUpAfterFirstFrame();
    return quirlex::bench::runWithSummary(
        argc, argv,
        {{"Neues Spiel in the game's window, all eleven tiles home, microseconds",
          "BM_NeuesSpiel_PuzzleWindow", "microseconds"},
         {"Rows in the Lösungen dialog", "BM_LoesungenDialog", "rows"},
         // Done on a thread of its own at start-up; what start-up feels of it is measured
         // by startup_journal.
         {"Reading a journal of 100,000 games into the statistics, ms", "BM_JournalLesen",
          "milliseconds"}},
        {{"Game tile / painted board, time per mouse move of a drag", "BM_Drag_PuzzleWindow",
          "BM_Drag_PaintedBoard", 2.2},
         {"Game tile / bare label, time per mouse move of a drag", "BM_Drag_PuzzleWindow",
          "BM_Drag_BareLabel", std::nullopt},
         {"Painted board / bare label, time per mouse move of a drag", "BM_Drag_PaintedBoard",
          "BM_Drag_BareLabel", std::nullopt},
         {"Drop / mouse move in the game's window", "BM_Drop_PuzzleWindow", "BM_Drag_PuzzleWindow",
          2.0}},
        {{"Lösungen dialog to its first frame, 3,876 rows, ms", "BM_LoesungenDialog",
          "milliseconds", 100}});
}
