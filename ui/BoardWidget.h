#pragma once

#include "game/Layout.h"

#include <array>

#include <QWidget>

class QLabel;

namespace quirlex::ui {

class MouseLabel;

// The client area: the red board with its slots, tiles, rack markers, the target and the
// lines and rectangles around them, each at its place from game/Layout.h. Controls that
// stick out past the board are clipped by it. It knows no rules: the window binds the
// tiles' and the target's events to the game.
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

private:
    std::array<QLabel*, layout::AtomAnzahl> btome_{};
    std::array<MouseLabel*, layout::AtomAnzahl> atome_{};
    std::array<QWidget*, layout::MarkerAnzahl> line2_{};
    MouseLabel* ergebnis_ = nullptr;
};

} // namespace quirlex::ui
