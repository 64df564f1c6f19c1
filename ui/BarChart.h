// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include <QString>
#include <QWidget>

namespace quirlex::ui {

// Horizontal bars, one a row: its label on the left, a bar as long as its share of the
// largest count, and the count itself at the bar's end. A screen reader reads the rows as
// text, "label: count", in the accessible description; the widget takes the focus by Tab
// so that it can be reached.
class BarChart final : public QWidget {
public:
    struct Balken {
        QString label;
        std::int64_t anzahl;
        QColor farbe;
    };

    explicit BarChart(QWidget* parent = nullptr);

    void setBars(std::vector<Balken> balken);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int labelWidth() const;
    int rowHeight() const;

    std::vector<Balken> balken_;
};

} // namespace quirlex::ui
