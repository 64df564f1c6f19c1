// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchSummary.h"
#include "game/Layout.h"
#include "runtime/RandomSource.h"
#include "ui/BoardWidget.h"
#include "ui/Fonts.h"
#include "ui/PuzzleWindow.h"
#include "ui/Twips.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace quirlex::bench {
namespace {

// The tile that is dragged, in the middle of the rack, grabbed at its centre.
constexpr int Atom = 5;
const QPoint Griff(24, 16);
// One mouse move, alternately forth and back, so the tile stays on the rack.
const QPoint Schritt(8, 4);

// Counts the paint events of a window's widgets, so that a run proves every move was
// drawn. Qt moves an opaque widget by copying its pixels; what is painted is the part of
// the widgets below it that the move uncovers.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    long long paints() const noexcept { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget != nullptr && widget->window() == window_) {
                ++paints_;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    long long paints_ = 0;
};

using Uhr = std::chrono::steady_clock;
using Sekunden = std::chrono::duration<double>;

// The first yardstick: a label that follows a held mouse with the grab point under the
// pointer over an empty window, the least a toolkit program can do for a drag. Nothing lies
// below it that a move would uncover.
class FollowsMouse final : public QObject {
public:
    explicit FollowsMouse(QLabel* label) : label_(label) { label->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            griff_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        } else if (event->type() == QEvent::MouseMove &&
                   static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton) {
            label_->move(label_->pos() + static_cast<QMouseEvent*>(event)->position().toPoint() -
                         griff_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* label_;
    QPoint griff_;
};

// The second yardstick: the same picture as the game's board, drawn the cheapest way. One
// widget paints the board's ground and every tile from pixmaps taken once from a real board
// and, on a move, updates only the dragged tile's old and new rectangles.
class PaintedBoard final : public QWidget {
public:
    explicit PaintedBoard(QWidget& board) {
        setFixedSize(board.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
        std::array<QWidget*, layout::AtomAnzahl> atome{};
        for (int i = 0; i < layout::AtomAnzahl; ++i) {
            atome[i] = board.findChild<QWidget*>(QStringLiteral("Atom%1").arg(i));
            atome[i]->hide();
        }
        grund_ = board.grab();
        for (QWidget* atom : atome) {
            atom->show();
            tiles_.push_back({atom->geometry(), atom->grab()});
        }
    }

    QPoint tilePos(int i) const { return tiles_[static_cast<std::size_t>(i)].rect.topLeft(); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawPixmap(event->rect(), grund_, event->rect());
        for (const int i : reihenfolge_) {
            const Tile& tile = tiles_[static_cast<std::size_t>(i)];
            if (tile.rect.intersects(event->rect())) {
                painter.drawPixmap(tile.rect.topLeft(), tile.bild);
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QPoint punkt = event->position().toPoint();
        for (auto it = reihenfolge_.rbegin(); it != reihenfolge_.rend(); ++it) {
            if (tiles_[static_cast<std::size_t>(*it)].rect.contains(punkt)) {
                gezogen_ = *it;
                griff_ = punkt - tiles_[static_cast<std::size_t>(*it)].rect.topLeft();
                // Raised, as the game raises the tile it drags.
                std::rotate(it.base() - 1, it.base(), reihenfolge_.end());
                return;
            }
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (gezogen_ < 0) {
            return;
        }
        QRect& rect = tiles_[static_cast<std::size_t>(gezogen_)].rect;
        const QRect alt = rect;
        rect.moveTopLeft(event->position().toPoint() - griff_);
        update(alt);
        update(rect);
    }

    void mouseReleaseEvent(QMouseEvent*) override { gezogen_ = -1; }

private:
    struct Tile {
        QRect rect;
        QPixmap bild;
    };
    QPixmap grund_;
    std::vector<Tile> tiles_;
    std::vector<int> reihenfolge_{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; // bottom to top
    int gezogen_ = -1;
    QPoint griff_;
};

// A game's window as the program makes it, with the clock as its random source.
struct Spielfenster {
    ClockRandomSource zufall;
    ui::PuzzleWindow window{zufall, Autor{}};
};

// Runs `work` and takes its wall time as the iteration's time; returns the seconds.
template <class Work> double timed(benchmark::State& state, Work&& work) {
    const Uhr::time_point start = Uhr::now();
    work();
    const Sekunden dauer = Uhr::now() - start;
    state.SetIterationTime(dauer.count());
    return dauer.count();
}

QWidget* tileOf(QWidget& window) {
    return window.findChild<QWidget*>(QStringLiteral("Atom%1").arg(Atom));
}

bool shown(benchmark::State& state, QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never exposed");
        return false;
    }
    return true;
}

// Presses at `griff` (window coordinates) in the shown `window` and, per iteration, moves
// the mouse one step through the window's QWindow, as the platform delivers it; QTest then
// processes the events, which paints what the move made dirty. `tilePos` tells where the
// dragged tile lies. Wall time per move.
void dragMoves(benchmark::State& state, QWidget& window, QPoint griff,
               const std::function<QPoint()>& tilePos) {
    QWindow* handle = window.windowHandle();
    const PaintCounter counter(&window);
    const QPoint heim = tilePos();
    QPoint zeiger = griff;
    QTest::mousePress(handle, Qt::LeftButton, {}, zeiger);
    QPoint schritt = Schritt;
    const Uhr::time_point start = Uhr::now();
    for (auto _ : state) {
        const long long vorher = counter.paints();
        zeiger += schritt;
        QTest::mouseMove(handle, zeiger);
        if (tilePos() != (schritt == Schritt ? heim + Schritt : heim)) {
            state.SkipWithError("the tile did not follow the mouse");
            break;
        }
        if (counter.paints() == vorher) {
            state.SkipWithError("a move was not painted");
            break;
        }
        schritt = -schritt;
    }
    const Sekunden dauer = Uhr::now() - start;
    QTest::mouseRelease(handle, Qt::LeftButton, {}, zeiger);
    wallTimePerItem(state, dauer.count(), 1);
}

// A tile of the game's window: the label's event, the game's move routine and the tile's
// one move through the board operations, then the repaint of the board around it.
void BM_Drag_PuzzleWindow(benchmark::State& state) {
    Spielfenster spiel;
    QWidget* tile = tileOf(spiel.window);
    if (shown(state, spiel.window)) {
        dragMoves(state, spiel.window, tile->mapTo(&spiel.window, Griff),
                  [tile] { return tile->pos(); });
    }
}
BENCHMARK(BM_Drag_PuzzleWindow)->UseRealTime();

// A bare label of the tile's size, look and place in a window of the board's size.
void BM_Drag_BareLabel(benchmark::State& state) {
    QWidget window;
    window.setFixedSize(ui::toPixels(layout::ClientBreite), ui::toPixels(layout::ClientHoehe));
    auto* label = new QLabel(QStringLiteral("("), &window);
    label->setGeometry(ui::toPixels(layout::atomLeft(Atom)), ui::toPixels(layout::AtomTop),
                       ui::toPixels(layout::FeldBreite), ui::toPixels(layout::FeldHoehe));
    label->setFont(ui::labelFont(label->devicePixelRatioF()));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(0, 255, 0));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    const FollowsMouse follows(label);
    if (shown(state, window)) {
        dragMoves(state, window, label->mapTo(&window, Griff), [label] { return label->pos(); });
    }
}
BENCHMARK(BM_Drag_BareLabel)->UseRealTime();

// The painted board, its picture taken from a game's board with its first puzzle dealt.
void BM_Drag_PaintedBoard(benchmark::State& state) {
    Spielfenster vorlage;
    PaintedBoard window(vorlage.window.board());
    if (shown(state, window)) {
        dragMoves(state, window, window.tilePos(Atom) + Griff,
                  [&window] { return window.tilePos(Atom); });
    }
}
BENCHMARK(BM_Drag_PaintedBoard)->UseRealTime();

// A drop into an empty slot while other tiles lie on the rack, from the release to the
// tile painted in its slot: the game's drop routine, the tile's move and the repaint, and
// no change of the test's availability. Grab, carry and the click that sends the tile home
// again are not timed.
void BM_Drop_PuzzleWindow(benchmark::State& state) {
    Spielfenster spiel;
    ui::PuzzleWindow& window = spiel.window;
    if (!shown(state, window)) {
        return;
    }
    QWidget* tile = tileOf(window);
    QWindow* handle = window.windowHandle();
    const PaintCounter counter(&window);
    const QPoint heim = tile->pos();
    const QPoint slot = window.findChild<QWidget*>(QStringLiteral("Btom%1").arg(Atom))
                            ->mapTo(tile->parentWidget(), QPoint());
    // Let go a little beside the slot, so that the drop moves the tile into it.
    const QPoint daneben(7, 5);
    double sekunden = 0;
    for (auto _ : state) {
        const QPoint griff = tile->mapTo(&window, Griff);
        QTest::mousePress(handle, Qt::LeftButton, {}, griff);
        const QPoint ablage = griff + slot - heim + daneben;
        QTest::mouseMove(handle, ablage);
        const long long vorher = counter.paints();
        sekunden += timed(state, [&] { QTest::mouseRelease(handle, Qt::LeftButton, {}, ablage); });
        if (tile->pos() != slot) {
            state.SkipWithError("the tile did not drop into the slot");
            break;
        }
        if (counter.paints() == vorher) {
            state.SkipWithError("the drop was not painted");
            break;
        }
        QTest::mouseClick(handle, Qt::LeftButton, {}, tile->mapTo(&window, Griff));
        if (tile->pos() != heim) {
            state.SkipWithError("the click did not send the tile home");
            break;
        }
    }
    wallTimePerItem(state, sekunden, 1);
}
BENCHMARK(BM_Drop_PuzzleWindow)->UseManualTime();

// "Neues Spiel" in the game's window with every tile in a slot, from the menu command to
// the board painted with all eleven tiles home and the new puzzle dealt. The tiles are put
// into the slots through the board operations, untimed.
void BM_NeuesSpiel_PuzzleWindow(benchmark::State& state) {
    Spielfenster spiel;
    ui::PuzzleWindow& window = spiel.window;
    if (!shown(state, window)) {
        return;
    }
    auto* neu = window.findChild<QAction*>(QStringLiteral("MNeu"));
    const PaintCounter counter(&window);
    std::array<QWidget*, layout::AtomAnzahl> atome{};
    std::array<QPoint, layout::AtomAnzahl> heim{};
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        atome[i] = window.findChild<QWidget*>(QStringLiteral("Atom%1").arg(i));
        heim[i] = atome[i]->pos();
    }
    double sekunden = 0;
    for (auto _ : state) {
        for (int i = 0; i < layout::AtomAnzahl; ++i) {
            window.setAtomPosition(i, window.slotLeft(i), window.slotTop(i));
        }
        QCoreApplication::processEvents();
        const long long vorher = counter.paints();
        sekunden += timed(state, [neu] {
            neu->trigger();
            QCoreApplication::processEvents();
        });
        for (int i = 0; i < layout::AtomAnzahl; ++i) {
            if (atome[i]->pos() != heim[i]) {
                state.SkipWithError("a tile did not go home");
                return;
            }
        }
        if (counter.paints() == vorher) {
            state.SkipWithError("the new game was not painted");
            return;
        }
    }
    wallTimePerItem(state, sekunden, 1);
    state.counters["microseconds"] =
        state.iterations() > 0 ? sekunden * 1e6 / static_cast<double>(state.iterations()) : 0;
}
BENCHMARK(BM_NeuesSpiel_PuzzleWindow)->UseManualTime();

} // namespace
} // namespace quirlex::bench
