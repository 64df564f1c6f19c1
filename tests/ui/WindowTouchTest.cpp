// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include <memory>

#include <QAction>
#include <QLabel>
#include <QPointingDevice>
#include <QTest>
#include <QWindow>

namespace quirlex::test {
namespace {

// Touches on the window's QWindow, which Qt turns into the mouse events of a touch screen,
// as it does for a finger on a real one.
class WindowTouch : public WindowFixture {
protected:
    void press(QPoint at) { QTest::touchEvent(handle(), finger_.get()).press(0, at); }
    void move(QPoint to) { QTest::touchEvent(handle(), finger_.get()).move(0, to); }
    void release(QPoint at) { QTest::touchEvent(handle(), finger_.get()).release(0, at); }

    QRect onWindow(const QWidget* widget) const {
        return {widget->mapTo(&*window_, QPoint(0, 0)), widget->size()};
    }
    QRect mark() const {
        const QWidget* landung = control(QStringLiteral("Landeplatz"));
        return landung->isVisible() ? onWindow(landung) : QRect();
    }

    // Qt hands the device to its caller.
    std::unique_ptr<QPointingDevice> finger_{QTest::createTouchDevice()};
};

// The finger once covered the tile it dragged and the mark where the tile would land.
// Both stay above the finger, whichever point of the tile it holds, and the tile lands
// where the mark showed.
TEST_F(WindowTouch, TheDraggedTileAndItsMarkStayAboveTheFinger) {
    for (const QPoint griff : {QPoint(24, 16), QPoint(5, 30), QPoint(44, 2)}) {
        SCOPED_TRACE(testing::Message() << "held at " << griff.x() << "," << griff.y());
        action("MNeu")->trigger(); // every tile home
        const QPoint start = atom(3)->mapTo(&*window_, griff);
        // Over slot 6, lower than the tile would stand: the lift brings it to the slot.
        const QPoint ziel = btom(6)->mapTo(&*window_, QPoint(24, 60));
        press(start);
        move(start + QPoint(0, -6));
        move(ziel);
        const QRect tile = onWindow(atom(3));
        EXPECT_LT(tile.bottom(), ziel.y()) << "the finger covers the tile";
        const QRect landung = mark();
        ASSERT_FALSE(landung.isEmpty()) << "no mark shown";
        EXPECT_LT(landung.bottom(), ziel.y()) << "the finger covers the mark";
        release(ziel);
        EXPECT_EQ(onWindow(atom(3)), landung) << "the tile landed elsewhere than marked";
        EXPECT_EQ(atom(3)->pos(), btom(6)->pos());
        EXPECT_EQ(window_->puzzle().stand().Platz[3], 6);
    }
}

// A tap takes a tile from the row back to the rack, as a click does, and leaves a tile on
// the rack where it is; a finger that trembles a little is still a tap.
TEST_F(WindowTouch, ATapReturnsATileFromTheRow) {
    const QPoint heim = atom(3)->pos();
    const QPoint aufRegal = atom(3)->mapTo(&*window_, QPoint(24, 16));
    press(aufRegal);
    release(aufRegal);
    EXPECT_EQ(atom(3)->pos(), heim) << "a tap on the rack moved the tile";

    dragToSlot(3, 5);
    ASSERT_EQ(window_->puzzle().stand().Platz[3], 5);
    const QPoint inReihe = atom(3)->mapTo(&*window_, QPoint(24, 16));
    press(inReihe);
    move(inReihe + QPoint(1, 1));
    release(inReihe + QPoint(1, 1));
    EXPECT_EQ(window_->puzzle().stand().Platz[3], -1);
    EXPECT_EQ(atom(3)->pos(), heim);
}

} // namespace
} // namespace quirlex::test
