// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>
#include <QString>

class QStandardItemModel;

namespace quirlex::ui {

// A group of figures, one a row: its name on the left and its value in a column, drawn
// like labels on the dialog's background. Tab enters the list and the arrows walk it, and a
// screen reader reads each row on its own as "name: value", with the value in words where
// the written form would be read as punctuation.
class FigureList final : public QListView {
public:
    explicit FigureList(const QString& titel, QWidget* parent = nullptr);

    void addFigure(const QString& name, const QString& wert, const QString& vorgelesen);
    // The width of the widest name, and the column where the values begin: lists that
    // stand one above the other share it.
    int nameWidth() const;
    void setValueColumn(int x);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QStandardItemModel* modell_;
    int spalte_ = 0;
};

} // namespace quirlex::ui
