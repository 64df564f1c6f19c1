#include "ui/MouseLabel.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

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

void MouseLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        bild_ = QPixmap();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

// Until the picture shows what the label shows, the label paints itself as any label and
// has the picture drawn once the event loop is free.
void MouseLabel::paintEvent(QPaintEvent* event) {
    const Ansicht ansicht{text(), size(), devicePixelRatioF()};
    if (zeichnetBild_ || bild_.isNull() || ansicht != ansicht_) {
        QLabel::paintEvent(event);
        if (!zeichnetBild_ && !bildBestellt_) {
            bildBestellt_ = true;
            QTimer::singleShot(0, this, &MouseLabel::drawPicture);
        }
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(event->rect(), bild_,
                       QRectF(QPointF(event->rect().topLeft()) * ansicht.pixelRatio,
                              QSizeF(event->rect().size()) * ansicht.pixelRatio));
}

void MouseLabel::drawPicture() {
    bildBestellt_ = false;
    const Ansicht ansicht{text(), size(), devicePixelRatioF()};
    QPixmap bild(size() * ansicht.pixelRatio);
    bild.setDevicePixelRatio(ansicht.pixelRatio);
    bild.fill(Qt::transparent);
    zeichnetBild_ = true;
    render(&bild);
    zeichnetBild_ = false;
    bild_ = bild;
    ansicht_ = ansicht;
}

} // namespace quirlex::ui
