// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/Statistik.h"

#include <QDialog>

namespace quirlex::ui {

// "Statistik": the figures of every ended game and of the daily puzzle, a bar chart of how
// the games ended, and the buttons "Zurücksetzen" and "Schließen" (the default; Esc too).
// Its accessible description holds every figure as text, one "name: value" a line, which
// is what a screen reader reads when it opens. `hinweis`, when not empty, says below the
// figures why some games may be missing.
class StatisticsDialog final : public QDialog {
public:
    StatisticsDialog(const Kennzahlen& zahlen, const QString& hinweis, QWidget* parent = nullptr);

    // After exec(): whether the player chose "Zurücksetzen".
    bool resetChosen() const noexcept { return zuruecksetzen_; }

private:
    bool zuruecksetzen_ = false;
};

} // namespace quirlex::ui
