// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QMenuBar;

namespace quirlex::ui {

// The window's client area: the board of one size in its middle, and at least as wide as
// the menu bar needs to show every item at the system's font, so that none hides behind
// the bar's "»". Wider or taller than the board, it shows the window's own background
// around it.
class BoardArea final : public QWidget {
    Q_OBJECT

public:
    BoardArea(QWidget* board, QMenuBar* bar, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitMenuBar();

    QWidget* board_;
    QMenuBar* bar_;
};

// The width in which `bar` shows all its items in one row, as the style lays them out.
int fullMenuBarWidth(const QMenuBar& bar);

} // namespace quirlex::ui
