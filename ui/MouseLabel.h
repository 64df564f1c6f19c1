// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPointF>

namespace quirlex::ui {

// A label that reports its mouse events. Positions are in the label's own pixels. While a
// button is held Qt keeps sending the moves and releases to the label that was pressed,
// also outside it and outside the window; a disabled label reports nothing. Painted more
// than once, it paints from a picture of itself, drawn again only when what it shows
// changes: during a drag the tiles next to the dragged one are repainted on every move.
//
// A finger covers what it touches. Once a finger, rather than the mouse, has moved as far
// as a drag takes, the label reports its points higher up, by the label's height and a
// half below where it was touched: the dragged tile and the mark where it lands are then
// above the finger, in sight. A tap reports its point as it is.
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
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // How the label paints what it shows, into its picture or directly: as any label.
    virtual void paintLabel(QPaintEvent* event);

private:
    // What the picture shows besides the label's look, which a change event reports.
    struct Ansicht {
        QString text;
        QSize size;
        qreal pixelRatio;
        friend bool operator==(const Ansicht&, const Ansicht&) = default;
    };

    // Draws the picture through the label's own painting; never within a paint event,
    // where Qt refuses to render.
    void drawPicture();

    // The point to report: lifted while a finger drags.
    QPointF reported(const QMouseEvent& event);

    bool leftPressedHere_ = false;
    bool finger_ = false;
    QPointF beruehrt_;
    qreal anheben_ = 0; // pixels, 0 until a finger drags
    QPixmap bild_;
    Ansicht ansicht_{};
    bool zeichnetBild_ = false;
    bool bildBestellt_ = false;
    bool einmalGemalt_ = false; // painted once in the current look, without a picture
};

} // namespace quirlex::ui
