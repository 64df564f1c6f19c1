// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

namespace quirlex::ui {

// The keyboard focus frame: a dark outline just inside a control's border. It lies on the
// control as a child of it, so it moves with a dragged tile, and lets the mouse through. A
// control whose text starts at its very edge, the target, is framed from outside instead:
// the frame then lies beside it, on its parent, and never over its text.
class FocusFrame : public QWidget {
    Q_OBJECT

public:
    // How far a frame drawn outside reaches past the control, in pixels: its lines and a
    // pixel of the control's own colour between them and its text.
    static constexpr int AussenBreite = 5;

    explicit FocusFrame(QWidget* control);

    QWidget* control() const { return control_; }
    void moveTo(QWidget* control, bool aussen = false);
    // Vanishes for a moment and comes back: a key that does nothing, seen.
    void flash();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> control_;
};

} // namespace quirlex::ui
