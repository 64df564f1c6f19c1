// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CommandLine.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace quirlex::ui {
namespace {

struct Fall {
    QStringList argumente; // after the program's name
    Aufruf aufruf;
    const char* imText; // a part of the text
};

TEST(CommandLineTest, ReadsOurOptionsAndLeavesQtsToQt) {
    const Fall faelle[] = {
        {{}, Aufruf::Spielen, ""},
        {{"--help"}, Aufruf::Hilfe, "--version"},
        {{"-h"}, Aufruf::Hilfe, "-h, --help"},
        {{"--version"}, Aufruf::Version, "Quirlex " QUIRLEX_VERSION "\n"},
        {{"-v"}, Aufruf::Version, "Quirlex " QUIRLEX_VERSION "\n"},
        // Qt's own options, with their values, as QApplication takes them.
        {{"-platform", "offscreen"}, Aufruf::Spielen, ""},
        {{"-style=Fusion", "-reverse"}, Aufruf::Spielen, ""},
        {{"--platform", "xcb", "--version"}, Aufruf::Version, "Quirlex"},
        {{"--farbe"}, Aufruf::Fehler, "quirlex: unbekannte Option „--farbe“\n"},
        {{"-x"}, Aufruf::Fehler, "unbekannte Option „-x“"},
        {{"--farbe=rot"}, Aufruf::Fehler, "unbekannte Option „--farbe“"},
        {{"-platform"}, Aufruf::Fehler, "der Option „-platform“ fehlt ihr Wert"},
        {{"spiele.log"}, Aufruf::Fehler, "unerwartetes Argument „spiele.log“"},
        {{"--bunt", "--help"}, Aufruf::Fehler, "„quirlex --help“"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.argumente.join(u' ').toStdString());
        const Befehlszeile befehl =
            leseBefehlszeile(QStringList{QStringLiteral("/usr/games/quirlex")} + fall.argumente);
        EXPECT_EQ(befehl.aufruf, fall.aufruf);
        EXPECT_TRUE(befehl.text.contains(QString::fromUtf8(fall.imText)))
            << befehl.text.toStdString();
        EXPECT_EQ(befehl.text.isEmpty(), fall.aufruf == Aufruf::Spielen);
    }
}

// Qt's options are Qt's to document.
TEST(CommandLineTest, HelpLeavesOutQtsOptions) {
    const QString hilfe =
        leseBefehlszeile({QStringLiteral("quirlex"), QStringLiteral("--help")}).text;
    EXPECT_FALSE(hilfe.contains(QStringLiteral("platform")));
    EXPECT_FALSE(hilfe.contains(QStringLiteral("style")));
}

// Every option the help names is in both manual pages.
TEST(CommandLineTest, ManualPagesListEveryOption) {
    const QString hilfe =
        leseBefehlszeile({QStringLiteral("quirlex"), QStringLiteral("--help")}).text;
    // Qt's usage line names the running program, a path that may hold dashes of its own.
    QStringList optionen;
    for (const auto& treffer :
         QRegularExpression(QStringLiteral("(?<![\\w/-])--?[a-z]+")).globalMatch(hilfe)) {
        optionen.append(treffer.captured());
    }
    ASSERT_EQ(optionen, (QStringList{"-h", "--help", "-v", "--version"}));
    for (const char* pfad : {QUIRLEX_MANUAL, QUIRLEX_MANUAL_EN}) {
        SCOPED_TRACE(pfad);
        QFile datei(QString::fromUtf8(pfad));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QString seite = QString::fromUtf8(datei.readAll());
        for (QString option : optionen) {
            // A bold line of the page, such as .BR \-h ", " \-\-help, holds it as a word.
            const QRegularExpression fett(
                QStringLiteral("^\\.BR? (.* )?%1( |$)")
                    .arg(QRegularExpression::escape(option.replace(u'-', QStringLiteral("\\-")))),
                QRegularExpression::MultilineOption);
            EXPECT_TRUE(seite.contains(fett)) << option.toStdString();
        }
    }
}

} // namespace
} // namespace quirlex::ui
