// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace quirlex::ui {

// The keyboard focus frame: a dark outline just inside a control's border. It lies on the
// control as a child of it, so it moves with a dragged tile, and lets the mouse through.
class FocusFrame : public QWidget {
    Q_OBJECT

public:
    explicit FocusFrame(QWidget* control);

    QWidget* control() const { return parentWidget(); }
    void moveTo(QWidget* control);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quirlex::ui
