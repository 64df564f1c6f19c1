#include "WindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QWindow>

namespace quirlex::test {
namespace {

using WindowDrag = WindowFixture;

const QPoint Heim3{56 + 48 * 3, 72};

QPoint slotPos(int j) {
    return {8 + 48 * j, 16};
}

TEST_F(WindowDrag, TileDroppedOnAnEmptySlotLiesInIt) {
    drag(3, slotPos(5) + QPoint(7, 9));
    EXPECT_EQ(atom(3)->pos(), slotPos(5));
    EXPECT_EQ(window_->puzzle().stand().Platz[3], 5);
    EXPECT_EQ(window_->puzzle().stand().Belegung[5], 3);
    EXPECT_FALSE(window_->puzzle().stand().Ziehen);
}

TEST_F(WindowDrag, TileDroppedOnAnOccupiedSlotGoesHomeAndTheOtherStays) {
    dragToSlot(3, 5);
    drag(4, slotPos(5) + QPoint(-3, 2));
    EXPECT_EQ(atom(4)->pos(), QPoint(56 + 48 * 4, 72));
    EXPECT_EQ(atom(3)->pos(), slotPos(5));
    EXPECT_EQ(window_->puzzle().stand().Platz[4], -1);
    EXPECT_EQ(window_->puzzle().stand().Belegung[5], 3);
}

TEST_F(WindowDrag, TileGoesBackToTheRackByADragOrAClick) {
    dragToSlot(3, 5);
    drag(3, Heim3 + QPoint(10, -6));
    EXPECT_EQ(atom(3)->pos(), Heim3);
    EXPECT_EQ(window_->puzzle().stand().Belegung[5], -1);

    dragToSlot(3, 0);
    ASSERT_EQ(atom(3)->pos(), slotPos(0));
    click(atom(3));
    EXPECT_EQ(atom(3)->pos(), Heim3);
    EXPECT_EQ(window_->puzzle().stand().Platz[3], -1);
}

// The drag goes on through moves far outside the tile and the window; the tile keeps its
// grab point under the pointer.
TEST_F(WindowDrag, MovesKeepComingWhileThePointerIsOutsideTheTileAndTheWindow) {
    const QPoint grab(24, 16);
    QTest::mousePress(handle(), Qt::LeftButton, {}, atom(3)->mapTo(&*window_, grab));
    ASSERT_TRUE(window_->puzzle().stand().Ziehen);
    const QPoint draussen[]{{-40, -30}, {900, 60}, {300, 400}, {120, 105}};
    for (const QPoint& board : draussen) {
        SCOPED_TRACE(testing::Message() << board.x() << "," << board.y());
        QTest::mouseMove(handle(), onBoard(board));
        EXPECT_EQ(atom(3)->pos(), board - grab);
    }
    EXPECT_TRUE(window_->puzzle().stand().Ziehen);
    // Released outside the window: the drop still happens.
    const QPoint ende = onBoard(slotPos(7) + grab + QPoint(0, 600));
    QTest::mouseMove(handle(), ende);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, ende);
    EXPECT_FALSE(window_->puzzle().stand().Ziehen);
    EXPECT_EQ(atom(3)->pos(), Heim3) << "far below the rack the markers are nearest";
}

TEST_F(WindowDrag, ASecondButtonChangesNothingAndTheFirstReleaseDrops) {
    const QPoint grab(24, 16);
    QTest::mousePress(handle(), Qt::LeftButton, {}, atom(3)->mapTo(&*window_, grab));
    QTest::mouseMove(handle(), onBoard(slotPos(2) + grab));
    QTest::mousePress(handle(), Qt::RightButton, {}, onBoard(slotPos(2) + grab));
    EXPECT_EQ(window_->puzzle().stand().StartX, 24.0f * 15);
    QTest::mouseRelease(handle(), Qt::RightButton, {}, onBoard(slotPos(2) + grab));
    EXPECT_EQ(atom(3)->pos(), slotPos(2));
    EXPECT_FALSE(window_->puzzle().stand().Ziehen);
    // The left button is still held: the tile stays put until the next press.
    QTest::mouseMove(handle(), onBoard(slotPos(6) + grab));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, onBoard(slotPos(6) + grab));
    EXPECT_EQ(atom(3)->pos(), slotPos(2));
}

TEST_F(WindowDrag, PressReportsThePointerInTwipsRelativeToTheTile) {
    QTest::mousePress(handle(), Qt::LeftButton, {}, atom(6)->mapTo(&*window_, QPoint(5, 30)));
    const Spielstand& stand = window_->puzzle().stand();
    EXPECT_EQ(stand.ZiehAtom, 6);
    EXPECT_EQ(stand.StartX, 75.0f);
    EXPECT_EQ(stand.StartY, 450.0f);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, atom(6)->mapTo(&*window_, QPoint(5, 30)));
}

TEST_F(WindowDrag, TheDraggedTileIsDrawnAboveTheOthers) {
    const QPoint grab(24, 16);
    QTest::mousePress(handle(), Qt::LeftButton, {}, atom(3)->mapTo(&*window_, grab));
    QTest::mouseMove(handle(), onBoard(QPoint(56 + 48 * 4, 72) + grab));
    EXPECT_EQ(window_->centralWidget()->childAt(56 + 48 * 4 + 24, 72 + 16), atom(3));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, onBoard(QPoint(56 + 48 * 4, 72) + grab));
}

TEST_F(WindowDrag, ADisabledTileReceivesNothing) {
    window_->setAtomEnabled(3, false);
    drag(3, slotPos(5));
    EXPECT_EQ(atom(3)->pos(), Heim3);
    EXPECT_FALSE(window_->puzzle().stand().Ziehen);
    EXPECT_EQ(window_->puzzle().stand().Belegung[5], -1);
}

TEST_F(WindowDrag, MovesWithoutAButtonMoveNoTile) {
    QTest::mouseMove(handle(), atom(3)->mapTo(&*window_, QPoint(10, 10)));
    QTest::mouseMove(handle(), atom(3)->mapTo(&*window_, QPoint(30, 20)));
    EXPECT_EQ(atom(3)->pos(), Heim3);
}

} // namespace
} // namespace quirlex::test
