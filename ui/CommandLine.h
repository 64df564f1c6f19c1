// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace quirlex::ui {

// What the command line asks for. Read before any application object exists, so that
// --help and --version need no display.
enum class Aufruf {
    Spielen, // no option of ours: the game starts
    Hilfe,   // --help: the help text on standard output
    Version, // --version: name and version on standard output
    Fehler,  // an unknown option or an argument: a short message on standard error
};

struct Befehlszeile {
    Aufruf aufruf = Aufruf::Spielen;
    // The help text, the version line or the message, each ending in a newline; empty
    // when the game starts. Qt's own texts in it ("Aufruf:") come from its translation
    // where one is installed.
    QString text;
};

// The exit status of a command line that the program does not understand.
inline constexpr int kFalscherAufruf = 2;

// arguments as QCoreApplication::arguments() gives them, the program first. Qt's own
// options (-platform, -style, ...) are left for QApplication to take.
Befehlszeile leseBefehlszeile(const QStringList& arguments);

} // namespace quirlex::ui
