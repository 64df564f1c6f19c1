#include "bench/BenchSummary.h"
#include "game/Layout.h"
#include "runtime/RandomSource.h"
#include "ui/Fonts.h"
#include "ui/PuzzleWindow.h"
#include "ui/Twips.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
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

// The yardstick: a label that follows a held mouse with the grab point under the pointer,
// the least a toolkit program can do for a drag.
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

// Presses on `tile` in the shown `window` and, per iteration, moves the mouse one step
// through the window's QWindow, as the platform delivers it; QTest then processes the
// events, which paints what the move made dirty.
void dragMoves(benchmark::State& state, QWidget& window, QWidget* tile) {
    if (tile == nullptr) {
        state.SkipWithError("no tile to drag");
        return;
    }
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    QWindow* handle = window.windowHandle();
    const PaintCounter counter(&window);
    const QPoint heim = tile->pos();
    QPoint zeiger = tile->mapTo(&window, Griff);
    QTest::mousePress(handle, Qt::LeftButton, {}, zeiger);
    QPoint schritt = Schritt;
    for (auto _ : state) {
        const long long vorher = counter.paints();
        zeiger += schritt;
        QTest::mouseMove(handle, zeiger);
        if (tile->pos() != (schritt == Schritt ? heim + Schritt : heim)) {
            state.SkipWithError("the tile did not follow the mouse");
            break;
        }
        if (counter.paints() == vorher) {
            state.SkipWithError("a move was not painted");
            break;
        }
        schritt = -schritt;
    }
    QTest::mouseRelease(handle, Qt::LeftButton, {}, zeiger);
    countPerItem(state, 1);
}

// A tile of the game's window: the label's event, the game's move routine and the two
// moves it makes through the board operations, then the repaint of the board around it.
void BM_Drag_PuzzleWindow(benchmark::State& state) {
    ClockRandomSource zufall;
    ui::PuzzleWindow window(zufall, Autor{});
    window.show();
    dragMoves(state, window, window.findChild<QWidget*>(QStringLiteral("Atom%1").arg(Atom)));
}
BENCHMARK(BM_Drag_PuzzleWindow);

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
    window.show();
    dragMoves(state, window, label);
}
BENCHMARK(BM_Drag_BareLabel);

} // namespace
} // namespace quirlex::bench
