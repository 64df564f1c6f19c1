// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the game's start-up: a plain main window with a menu bar of as many
// entries and as many labels as the game's window, and nothing else.
#include "FirstFrame.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    QMenuBar* bar = window.menuBar();
    for (const char* caption : {"Neues Spiel", "Term testen", "Tipp"}) {
        bar->addAction(caption);
    }
    QMenu* puzzles = bar->addMenu("Rätsel");
    for (const char* caption : {"Rätselcode kopieren", "Rätselcode eingeben…", "Tagesrätsel",
                                "Ergebnis kopieren", "Lösungen", "Spielregeln"}) {
        puzzles->addAction(caption);
    }
    bar->addAction("Statistik");
    QMenu* settings = bar->addMenu("Einstellungen");
    settings->addAction("Maximum");
    QMenu* places = settings->addMenu("Dezimalstellen");
    places->addAction("0");
    places->addAction("1");
    QMenu* classes = settings->addMenu("Schwierigkeit");
    for (const char* caption : {"Beliebig", "Leicht", "Mittel", "Schwer"}) {
        classes->addAction(caption);
    }
    for (const char* caption : {"Info", "Ende"}) {
        bar->addAction(caption);
    }

    auto* board = new QWidget;
    board->setFixedSize(646, 111);
    // Slots, "=", the target and the tiles: 24 labels.
    for (int i = 0; i < 24; ++i) {
        auto* label = new QLabel(QString::number(i), board);
        label->setGeometry((i % 12) * 48, (i / 12) * 48, 49, 33);
    }
    window.setCentralWidget(board);
    exitAfterFirstFrame(window);
    return QApplication::exec();
}
