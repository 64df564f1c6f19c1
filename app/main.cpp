// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/RandomSource.h"
#include "ui/Application.h"
#include "ui/PuzzleWindow.h"

#include <QApplication>

// Sets up the Qt application before the window exists, hands the puzzle window a random source
// declared ahead of it and returns the event loop's exit code.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quirlex::ui::setUpApplication(app);

    quirlex::ClockRandomSource zufall;
    quirlex::ui::PuzzleWindow window(zufall, {QUIRLEX_AUTHOR, QUIRLEX_EMAIL});
    window.show();
    return QApplication::exec();
}
