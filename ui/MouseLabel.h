#pragma once

#include <QLabel>
#include <QPointF>

namespace quirlex::ui {

// A label that reports its mouse events. Positions are in the label's own pixels. While a
// button is held Qt keeps sending the moves and releases to the label that was pressed,
// also outside it and outside the window; a disabled label reports nothing.
class MouseLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    // buttons: every button held during the move, none while the pointer only hovers.
    void moved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF position);
    void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    // A press and release of the left button, both on the label.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool leftPressedHere_ = false;
};

} // namespace quirlex::ui
