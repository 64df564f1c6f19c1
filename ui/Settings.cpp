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
// The group of the puzzle left to the next run, with the settings' keys inside.
const QString NaechstesKey = QStringLiteral("NaechstesRaetsel");
const QString CodeKey = QStringLiteral("Code");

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

// The settings under `in` ("" or a group and a slash).
Einstellungen einstellungenIn(const QSettings& settings, const QString& in = {}) {
    return einstellungenAus(textOf(settings.value(in + MaxBetragKey)),
                            textOf(settings.value(in + StellenKey)),
                            textOf(settings.value(in + SchwierigkeitKey)));
}

void schreiben(QSettings& settings, const Einstellungen& einstellungen, const QString& in = {}) {
    // As number text, which reads back whatever the locale.
    settings.setValue(in + MaxBetragKey,
                      QString::fromStdString(singleText(einstellungen.MaxBetrag)));
    settings.setValue(in + StellenKey, QString::number(einstellungen.Stellen));
    const std::string_view name = schwierigkeitName(einstellungen.schwierigkeit);
    settings.setValue(in + SchwierigkeitKey,
                      QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

// The keys of the puzzle left to the next run.
QString naechstes() {
    return NaechstesKey + QLatin1Char('/');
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
    return settings_ ? einstellungenIn(*settings_) : Einstellungen{};
}

void SettingsFile::write(const Einstellungen& einstellungen) {
    if (settings_) {
        schreiben(*settings_, einstellungen);
    }
}

std::optional<GemerktesRaetsel> SettingsFile::readNextPuzzle() const {
    if (!settings_ || !settings_->contains(naechstes() + CodeKey)) {
        return std::nullopt;
    }
    return GemerktesRaetsel{einstellungenIn(*settings_, naechstes()),
                            textOf(settings_->value(naechstes() + CodeKey))};
}

void SettingsFile::writeNextPuzzle(const std::optional<GemerktesRaetsel>& gemerkt) {
    if (!settings_) {
        return;
    }
    settings_->remove(NaechstesKey);
    if (gemerkt) {
        schreiben(*settings_, gemerkt->fuer, naechstes());
        settings_->setValue(naechstes() + CodeKey, QString::fromStdString(gemerkt->code));
    }
}

} // namespace quirlex::ui
