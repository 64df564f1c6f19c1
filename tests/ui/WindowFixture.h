// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ScriptedRandomSource.h"
#include "ui/BoardWidget.h"
#include "ui/PuzzleWindow.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>

#include <QPoint>

class QAction;
class QLabel;
class QWindow;

namespace quirlex::test {

// The pieces of the dealt puzzle (2+3)*(4-1), value 15, in the order of its term.
inline constexpr std::array<const char*, 11> Teile{"(", "2", "+", "3", ")", "*",
                                                   "(", "4", "-", "1", ")"};
// Tile i is dealt piece Austeilung[i], so that no tile shows the piece of its own slot.
inline constexpr std::array<int, 11> Austeilung{3, 7, 0, 4, 8, 1, 5, 9, 2, 6, 10};

// A shown window whose first game is that puzzle; later games draw from a fixed seed.
// Controls are found by their object names, menu items too; the mouse works through the
// window's QWindow, so that Qt's own delivery and mouse grab are part of every test.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;

    QLabel* atom(int i) const;
    QLabel* btom(int j) const;
    QLabel* ergebnis() const;
    QWidget* control(const QString& name) const;
    QAction* action(const char* name) const;
    QWindow* handle() const;

    // Window coordinates of a point given in board pixels.
    QPoint onBoard(QPoint board) const;
    // The tile that shows piece `teil` (0..10) of the puzzle.
    static int atomShowing(int teil);

    // A real drag with the left button: press on the tile at `grab` (its own pixels), move
    // in two steps until its top left corner would stand at `target` (board pixels),
    // release there.
    void drag(int i, QPoint target, QPoint grab = {24, 16});
    void dragToSlot(int i, int j);
    void click(QWidget* widget);
    // Slot s gets the tile that shows piece row[s].
    void placeRow(const std::array<int, 11>& row);

    ScriptedRandomSource zufall_{20240611};
    std::optional<ui::PuzzleWindow> window_;
};

} // namespace quirlex::test
