// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/RandomSource.h"
#include "ui/Application.h"
#include "ui/CommandLine.h"
#include "ui/PuzzleWindow.h"

#include <cstdio>

#include <QApplication>
#include <QCoreApplication>

namespace {

QStringList argumente(int argc, char* argv[]) {
    QStringList liste;
    for (int i = 0; i < argc; ++i) {
        liste.append(QString::fromLocal8Bit(argv[i]));
    }
    return liste;
}

} // namespace

int main(int argc, char* argv[]) {
    using quirlex::ui::Aufruf;
    // A terminal that asks for the help or the version may have no display: those are
    // answered without a window system. The second reading runs under an application
    // object, which gives Qt's headings of the help their German texts.
    if (quirlex::ui::leseBefehlszeile(argumente(argc, argv)).aufruf != Aufruf::Spielen) {
        QCoreApplication terminal(argc, argv);
        quirlex::ui::setUpCoreApplication(terminal);
        const auto befehl = quirlex::ui::leseBefehlszeile(QCoreApplication::arguments());
        const QByteArray text = befehl.text.toUtf8();
        const bool fehler = befehl.aufruf == Aufruf::Fehler;
        std::fputs(text.constData(), fehler ? stderr : stdout);
        return fehler ? quirlex::ui::kFalscherAufruf : 0;
    }

    QApplication app(argc, argv);
    quirlex::ui::setUpApplication(app);

    quirlex::ClockRandomSource zufall;
    quirlex::ui::PuzzleWindow window(zufall, {QUIRLEX_AUTHOR, QUIRLEX_EMAIL});
    window.show();
    return QApplication::exec();
}
