// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Layout.h"
#include "game/Tastatur.h"

#include <array>
#include <vector>

#include <QWidget>

class QLabel;

namespace quirlex::ui {

class FocusFrame;
class LandingMark;
class MouseLabel;
class TileAboveBoard;

// The client area: the red board with its slots, tiles, rack markers, the target and the
// lines and rectangles around them, each at its place from game/Layout.h. Controls that
// stick out past the board are clipped by it. It knows no rules: the window binds the
// tiles' and the target's events to the game. It holds the keyboard focus and reports the
// game's keys; Tab is one of them, the board's controls take no focus of their own.
class BoardWidget : public QWidget {
    Q_OBJECT

public:
    explicit BoardWidget(QWidget* parent = nullptr);

    // 0 <= i <= 10
    MouseLabel* atom(int i) const { return atome_.at(static_cast<std::size_t>(i)); }
    // 0 <= j <= 10
    QLabel* btom(int j) const { return btome_.at(static_cast<std::size_t>(j)); }
    // 0 <= k <= 11; its top left pixel is the marker's upper end.
    QWidget* line2(int k) const { return line2_.at(static_cast<std::size_t>(k)); }
    MouseLabel* ergebnis() const { return ergebnis_; }

    // The focus frame on a tile, a slot or the target.
    void showFocusFrame(QWidget* control);
    QWidget* focusFrameControl() const;
    void flashFocusFrame();
    // The typed beginning of a piece, pale, over slot j; an empty text shows none.
    void showTyped(int j, const QString& text);

    // The mark where a dragged tile lands, a tile's rectangle in board pixels.
    void showLanding(const QRect& pixels);
    void hideLanding();

signals:
    // A key of the game, pressed with at most Shift held.
    void keyPressed(Taste taste);
    // Other text typed, such as "(" or "3".
    void textTyped(const QString& text);
    // The keyboard focus came to the board, from the menu, a dialog or another window.
    void focusEntered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void applyInks();

    std::array<QLabel*, layout::AtomAnzahl> btome_{};
    std::array<MouseLabel*, layout::AtomAnzahl> atome_{};
    std::array<QWidget*, layout::MarkerAnzahl> line2_{};
    MouseLabel* ergebnis_ = nullptr;
    QLabel* label1_ = nullptr;
    // Line1, the rack markers and the two rectangles.
    std::vector<QWidget*> formen_;
    FocusFrame* fokusRahmen_ = nullptr;
    QLabel* getippt_ = nullptr;
    LandingMark* landung_ = nullptr;
    TileAboveBoard* ueber_ = nullptr; // made when a tile first rises past the top edge
};

} // namespace quirlex::ui
