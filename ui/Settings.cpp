// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Settings.h"

#include "runtime/NumberText.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

namespace quirlex::ui {
namespace {

const QString MaxBetragKey = QStringLiteral("MaxBetrag");
const QString StellenKey = QStringLiteral("Stellen");
const QString SchwierigkeitKey = QStringLiteral("Schwierigkeit");

// A value of any type, as the text it was written as; a list or a group gives no text.
std::string textOf(const QVariant& value) {
    return value.canConvert<QString>() ? value.toString().toStdString() : std::string();
}

// Where QSettings keeps the organisation's and application's file, named without
// constructing one: its constructor reads the file, and the system's files beside it.
QString settingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/%1/%2.conf")
               .arg(QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

} // namespace

SettingsFile::SettingsFile() {
    const QString pfad = settingsPath();
    struct stat info {};
    const bool da = ::stat(QFile::encodeName(pfad).constData(), &info) == 0;
    if (da && !S_ISREG(info.st_mode)) {
        note_ = QStringLiteral("%1 ist keine gewöhnliche Datei und wurde nicht gelesen.").arg(pfad);
    } else if (da && info.st_size > MaxGroesse) {
        note_ = QStringLiteral("%1 ist mit %2 Bytes zu groß für Einstellungen und wurde nicht "
                               "gelesen.")
                    .arg(pfad)
                    .arg(static_cast<qint64>(info.st_size));
    } else {
        settings_.emplace(pfad, QSettings::IniFormat);
        return;
    }
    note_ += QStringLiteral(" Quirlex beginnt mit den Standardwerten und merkt sich Änderungen "
                            "nur bis zum Ende.");
}

Einstellungen SettingsFile::read() const {
    if (!settings_) {
        return {};
    }
    return einstellungenAus(textOf(settings_->value(MaxBetragKey)),
                            textOf(settings_->value(StellenKey)),
                            textOf(settings_->value(SchwierigkeitKey)));
}

void SettingsFile::write(const Einstellungen& einstellungen) {
    if (!settings_) {
        return;
    }
    // As number text, which reads back whatever the locale.
    settings_->setValue(MaxBetragKey, QString::fromStdString(singleText(einstellungen.MaxBetrag)));
    settings_->setValue(StellenKey, QString::number(einstellungen.Stellen));
    const std::string_view name = schwierigkeitName(einstellungen.schwierigkeit);
    settings_->setValue(SchwierigkeitKey,
                        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

} // namespace quirlex::ui
