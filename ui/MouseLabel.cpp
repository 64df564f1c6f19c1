// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MouseLabel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace quirlex::ui {

void MouseLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftPressedHere_ = true;
    }
    // Qt turns a touch that no widget takes into the mouse events of the touch screen. A
    // further button pressed during a drag changes nothing of it.
    if (event->buttons() == event->button()) {
        finger_ = event->pointingDevice() != nullptr &&
                  event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
        beruehrt_ = event->position();
        anheben_ = 0;
    }
    emit pressed(event->button(), event->modifiers(), event->position());
}

void MouseLabel::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->buttons(), event->modifiers(), reported(*event));
}

QPointF MouseLabel::reported(const QMouseEvent& event) {
    if (finger_ && anheben_ == 0 &&
        (event.position() - beruehrt_).manhattanLength() >= QApplication::startDragDistance()) {
        anheben_ = height() - beruehrt_.y() + height() / 2.0;
    }
    return event.position() - QPointF(0, anheben_);
}

void MouseLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Read before the signal: a handler may open a modal box or change the label.
    const bool click = event->button() == Qt::LeftButton && leftPressedHere_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        leftPressedHere_ = false;
    }
    const QPointF punkt = reported(*event);
    if (event->buttons() == Qt::NoButton) {
        finger_ = false;
    }
    emit released(event->button(), event->modifiers(), punkt);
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
        einmalGemalt_ = false;
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

// Until the picture shows what the label shows, the label paints itself as any label. The
// second paint of the same look has the picture drawn once the event loop is free: a label
// painted only once, as at start-up, never needs one.
void MouseLabel::paintEvent(QPaintEvent* event) {
    if (zeichnetBild_) {
        paintLabel(event);
        return;
    }
    const Ansicht ansicht{text(), size(), devicePixelRatioF()};
    if (ansicht != ansicht_) {
        // A new look: a picture of the old one is of no use.
        bild_ = QPixmap();
        ansicht_ = ansicht;
        einmalGemalt_ = false;
    }
    if (bild_.isNull()) {
        paintLabel(event);
        if (einmalGemalt_ && !bildBestellt_) {
            bildBestellt_ = true;
            QTimer::singleShot(0, this, &MouseLabel::drawPicture);
        }
        einmalGemalt_ = true;
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(event->rect(), bild_,
                       QRectF(QPointF(event->rect().topLeft()) * ansicht.pixelRatio,
                              QSizeF(event->rect().size()) * ansicht.pixelRatio));
}

void MouseLabel::paintLabel(QPaintEvent* event) {
    QLabel::paintEvent(event);
}

void MouseLabel::drawPicture() {
    bildBestellt_ = false;
    const Ansicht ansicht{text(), size(), devicePixelRatioF()};
    QPixmap bild(size() * ansicht.pixelRatio);
    bild.setDevicePixelRatio(ansicht.pixelRatio);
    bild.fill(Qt::transparent);
    zeichnetBild_ = true;
    // The label alone: the focus frame, a child of the tile it sits on, moves on by itself.
    render(&bild, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    zeichnetBild_ = false;
    bild_ = bild;
    ansicht_ = ansicht;
}

} // namespace quirlex::ui
