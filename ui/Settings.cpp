// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Settings.h"

#include "runtime/NumberText.h"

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

} // namespace

Einstellungen SettingsFile::read() const {
    return einstellungenAus(textOf(settings_.value(MaxBetragKey)),
                            textOf(settings_.value(StellenKey)),
                            textOf(settings_.value(SchwierigkeitKey)));
}

void SettingsFile::write(const Einstellungen& einstellungen) {
    // As number text, which reads back whatever the locale.
    settings_.setValue(MaxBetragKey, QString::fromStdString(singleText(einstellungen.MaxBetrag)));
    settings_.setValue(StellenKey, QString::number(einstellungen.Stellen));
    const std::string_view name = schwierigkeitName(einstellungen.schwierigkeit);
    settings_.setValue(SchwierigkeitKey,
                       QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

} // namespace quirlex::ui
