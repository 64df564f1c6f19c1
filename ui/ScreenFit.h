// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace quirlex::ui {

// Keeps a dialog within the screen it opens on, at big fonts and scales too. Its content,
// one widget of its layout, is what gives way: a widget that does not scroll by itself is
// put into a scroll area that grows to show it whole where there is room; the widgets
// beside it, such as the buttons, stay in sight. Each time the dialog is shown, its size is
// that of its content, or the room the screen has where that is less. The dialog keeps no
// fixed size, so that a compositor that makes it larger finds it willing.
class ScreenFit final : public QObject {
    Q_OBJECT

public:
    // For as long as `dialog` lives; `content` lies in the dialog's layout.
    ScreenFit(QWidget* dialog, QWidget* content);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QWidget* dialog_;
    QWidget* content_;
};

// The room for a window's client area on the screen it is on: the screen's available area
// less the frame, as its parent's frame shows it, or a generous guess before anything is
// shown.
QSize screenRoom(const QWidget& window);

} // namespace quirlex::ui
