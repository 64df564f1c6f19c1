// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/MouseLabel.h"

namespace quirlex::ui {

// The target value `Ergebnis`. Its text is drawn in the label's font, a smaller one only
// where the text would not fit into the part of the label that the board shows (the label
// reaches past the board's right edge). While it takes clicks, the pointer over it is the
// pointing hand and the text is underlined; while it does not, it looks the same whether
// the pointer is over it or not.
class TargetLabel : public MouseLabel {
    Q_OBJECT

public:
    explicit TargetLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The label's font, shrunk until `text()` fits into the visible part of the contents.
    QFont fittingFont() const;
    void showWhetherClickable();
};

} // namespace quirlex::ui
