// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

namespace quirlex::ui {
namespace {

struct QtOption {
    const char* name;
    bool takesValue;
};

// The options that QGuiApplication and QApplication take themselves, as Qt documents them:
// known here, so that they are no error, and hidden from the help.
constexpr QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"reverse", false},      {"session", true},
    {"display", true},       {"geometry", true},
    {"style", true},         {"stylesheet", true},
    {"widgetcount", false},
};

// The option called name as it was written on the command line, dashes and all.
QString geschrieben(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.sliced(1)) {
        QString ohne = argument;
        while (ohne.startsWith(u'-')) {
            ohne.remove(0, 1);
        }
        if (ohne.section(u'=', 0, 0) == name && ohne.size() < argument.size()) {
            return argument.section(u'=', 0, 0);
        }
    }
    return u'-' + name;
}

} // namespace

Befehlszeile leseBefehlszeile(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options begin with one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Rechenrätsel: elf Kärtchen zu einem Term mit dem gesuchten Wert ordnen"));
    const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Zeigt diese Hilfe an."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zeigt die Version an."));
    parser.addOption(hilfe);
    parser.addOption(version);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) {
            option.setValueName(QStringLiteral("wert"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString programm = arguments.isEmpty() ? QStringLiteral("quirlex")
                                                 : QFileInfo(arguments.constFirst()).fileName();
    const auto fehler = [&](const QString& was) {
        return Befehlszeile{Aufruf::Fehler,
                            QStringLiteral("%1: %2\nMehr zeigt „%1 --help“.\n").arg(programm, was)};
    };
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            return fehler(
                QStringLiteral("unbekannte Option „%1“")
                    .arg(geschrieben(arguments, parser.unknownOptionNames().constFirst())));
        }
        // The only other fault: an option of Qt's without its value, so at the end.
        return fehler(QStringLiteral("der Option „%1“ fehlt ihr Wert").arg(arguments.constLast()));
    }
    if (parser.isSet(hilfe)) {
        return {Aufruf::Hilfe, parser.helpText()};
    }
    if (parser.isSet(version)) {
        return {Aufruf::Version,
                QStringLiteral("Quirlex %1\n").arg(QStringLiteral(QUIRLEX_VERSION))};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return fehler(QStringLiteral("unerwartetes Argument „%1“")
                          .arg(parser.positionalArguments().constFirst()));
    }
    return {};
}

} // namespace quirlex::ui
