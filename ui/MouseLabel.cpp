#include "ui/MouseLabel.h"

#include <QMouseEvent>

namespace quirlex::ui {

void MouseLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftPressedHere_ = true;
    }
    emit pressed(event->button(), event->modifiers(), event->position());
}

void MouseLabel::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->buttons(), event->modifiers(), event->position());
}

void MouseLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Read before the signal: a handler may open a modal box or change the label.
    const bool click = event->button() == Qt::LeftButton && leftPressedHere_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        leftPressedHere_ = false;
    }
    emit released(event->button(), event->modifiers(), event->position());
    if (click) {
        emit clicked();
    }
}

} // namespace quirlex::ui
