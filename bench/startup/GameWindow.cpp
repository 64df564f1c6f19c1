// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's window as the program starts it, ending at its first frame.
#include "FirstFrame.h"
#include "runtime/RandomSource.h"
#include "ui/Application.h"
#include "ui/PuzzleWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quirlex::ui::setUpApplication(app);
    quirlex::ClockRandomSource zufall;
    quirlex::ui::PuzzleWindow window(zufall, {"Quirlex", "quirlex@example.org"});
    exitAfterFirstFrame(window);
    return QApplication::exec();
}
