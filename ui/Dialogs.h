// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QString>

class QWidget;

// The game's modal boxes. Their buttons carry German captions of their own, so the
// boxes read the same whatever translation of Qt is installed.
namespace quirlex::ui {

// The program's title, for boxes that are given none.
inline const QString ProgrammTitel = QStringLiteral("Quirlex");

// The text as plain text, the title, one button "OK", no icon. Returns once it is closed.
// A screen reader reads `vorgelesen` instead of the text, unless it is empty.
void showMessage(QWidget* parent, const QString& text, const QString& title,
                 const QString& vorgelesen = {});

// The text, the title, the buttons "Ja" and "Nein", "Nein" the default and the answer to
// Esc. True for "Ja".
bool askYesNo(QWidget* parent, const QString& text, const QString& title);

// The prompt, the title, an entry with the default text, "OK" and "Abbrechen". Returns the
// entered text, or nothing when the box is cancelled, closed or left with Esc.
std::optional<QString> askText(QWidget* parent, const QString& prompt, const QString& title,
                               const QString& defaultText);

} // namespace quirlex::ui
