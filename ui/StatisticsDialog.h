// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/Statistik.h"

#include <QDialog>

class QPushButton;

namespace quirlex::ui {

// "Statistik": the figures of every ended game and of the daily puzzle, a bar chart of how
// the games ended, and the buttons "Zurücksetzen" and "Schließen" (the default, which Return
// and Esc press too). Each group of figures is a list that Tab enters and the arrows walk,
// so that a screen reader reads one figure at a time. `hinweis`, when not empty, says below
// the figures why some games may be missing.
class StatisticsDialog final : public QDialog {
public:
    StatisticsDialog(const Kennzahlen& zahlen, const QString& hinweis, QWidget* parent = nullptr);

    // Opens with the focus on "Zurücksetzen", as after its question.
    void focusReset();
    // After exec(): whether the player chose "Zurücksetzen".
    bool resetChosen() const noexcept { return zuruecksetzenGewaehlt_; }

private:
    QPushButton* zuruecksetzen_;
    bool zuruecksetzenGewaehlt_ = false;
};

} // namespace quirlex::ui
