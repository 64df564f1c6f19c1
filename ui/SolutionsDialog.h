// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Loesungsliste.h"

#include <vector>

#include <QAbstractListModel>
#include <QDialog>

class QListView;

namespace quirlex::ui {

// The rows of a list of solutions, for a view: each row's text, what a screen reader reads
// of it, and the marked rows in bold.
class SolutionsModel final : public QAbstractListModel {
public:
    SolutionsModel(std::vector<Loesungszeile> zeilen, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<Loesungszeile> zeilen_;
};

// "Lösungen": every winning row of an ended game in a list that the keys scroll, under a
// title with their number, and "Schließen", which Return and Esc press too. The list has the
// focus, on the player's row or else on the puzzle's own term, and a screen reader reads
// that row when the dialog opens.
class SolutionsDialog final : public QDialog {
public:
    SolutionsDialog(const QString& titel, std::vector<Loesungszeile> zeilen,
                    QWidget* parent = nullptr);

    QListView* list() const noexcept { return liste_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QListView* liste_;
};

} // namespace quirlex::ui
