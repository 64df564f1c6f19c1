// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModalAnswerer.h"
#include "WindowFixture.h"
#include "ui/LandingMark.h"

#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace quirlex::test {
namespace {

using WindowDrag = WindowFixture;

const QPoint Heim3{56 + 48 * 3, 72};

QPoint slotPos(int j) {
    return {8 + 48 * j, 16};
}

// Counts the events of one type that the watched objects receive, each on its own.
class EventCounter final : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : type_(type) {}
    void watch(QObject* object) { object->installEventFilter(this); }
    int operator[](QObject* object) const {
        const auto found = counts_.find(object);
        return found == counts_.end() ? 0 : found->second;
    }
    void reset() { counts_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_) {
            ++counts_[watched];
        }
        return false;
    }

private:
    QEvent::Type type_;
    std::map<QObject*, int> counts_;
};

// Each pointer move, the drop and the way home move the tile once: two moves would lay
// out and repaint the board twice for one event.
TEST_F(WindowDrag, EachMouseEventMovesTheTileOnce) {
    EventCounter moves(QEvent::Move);
    moves.watch(atom(3));
    const QPoint grab(24, 16);
    QTest::mousePress(handle(), Qt::LeftButton, {}, atom(3)->mapTo(&*window_, grab));
    const QPoint wege[]{{300, 40}, {310, 47}, {-20, 90}};
    for (const QPoint& board : wege) {
        SCOPED_TRACE(testing::Message() << board.x() << "," << board.y());
        moves.reset();
        QTest::mouseMove(handle(), onBoard(board + grab));
        EXPECT_EQ(moves[atom(3)], 1);
    }
    moves.reset();
    const QPoint ablage = onBoard(slotPos(6) + QPoint(5, 3) + grab);
    QTest::mouseMove(handle(), ablage);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, ablage);
    ASSERT_EQ(atom(3)->pos(), slotPos(6));
    EXPECT_EQ(moves[atom(3)], 2) << "one for the last pointer move, one into the slot";

    moves.reset();
    click(atom(3));
    ASSERT_EQ(atom(3)->pos(), Heim3);
    EXPECT_EQ(moves[atom(3)], 1);
}

// Only a drop that fills or breaks the row changes the target and "Term testen"; the
// others leave both alone, so the menu bar is not laid out again.
TEST_F(WindowDrag, ADropChangesTheTestAvailabilityOnlyWhenItChanges) {
    EventCounter enabled(QEvent::EnabledChange);
    enabled.watch(ergebnis());
    int menuChanges = 0;
    QObject::connect(action("MTest"), &QAction::changed, [&menuChanges] { ++menuChanges; });
    for (int s = 0; s < 10; ++s) {
        dragToSlot(atomShowing(s), s);
    }
    EXPECT_EQ(enabled[ergebnis()], 0);
    EXPECT_EQ(menuChanges, 0);
    EXPECT_FALSE(action("MTest")->isEnabled());

    dragToSlot(atomShowing(10), 10);
    EXPECT_EQ(enabled[ergebnis()], 1);
    EXPECT_EQ(menuChanges, 1);
    EXPECT_TRUE(ergebnis()->isEnabled());
    EXPECT_TRUE(action("MTest")->isEnabled());

    click(atom(atomShowing(4)));
    EXPECT_EQ(enabled[ergebnis()], 2);
    EXPECT_EQ(menuChanges, 2);
    EXPECT_FALSE(ergebnis()->isEnabled());
    EXPECT_FALSE(action("MTest")->isEnabled());
}

// Each tile that lies in a slot goes home in one move, however many attempts the new
// puzzle takes; the tiles at home do not move.
TEST_F(WindowDrag, ANewGameMovesEachPlacedTileHomeOnce) {
    for (const int i : {0, 4, 9}) {
        dragToSlot(i, 10 - i);
    }
    EventCounter moves(QEvent::Move);
    for (int i = 0; i < 11; ++i) {
        moves.watch(atom(i));
    }
    action("MNeu")->trigger();
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(atom(i)->pos(), QPoint(56 + 48 * i, 72));
        EXPECT_EQ(moves[atom(i)], i == 0 || i == 4 || i == 9 ? 1 : 0);
    }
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
    EXPECT_EQ(window_->board().childAt(56 + 48 * 4 + 24, 72 + 16), atom(3));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, onBoard(QPoint(56 + 48 * 4, 72) + grab));
}

// A fault once: a tile dragged upward slid under the menu bar. Past the board's top edge it
// shows over the menu bar, read from the window's picture, and the drag goes on as before.
TEST_F(WindowDrag, ATileDraggedUpwardShowsOverTheMenuBar) {
    const QPoint grab(24, 16);
    const QPoint oben(56 + 48 * 3, -20); // board pixels: the lower part still on the board
    QTest::mousePress(handle(), Qt::LeftButton, {}, atom(3)->mapTo(&*window_, grab));
    QTest::mouseMove(handle(), onBoard(QPoint(200, 40) + grab));
    QTest::mouseMove(handle(), onBoard(oben + grab));
    ASSERT_EQ(atom(3)->pos(), oben);
    const QPoint mitteOben = onBoard(oben + QPoint(24, 4)); // over the menu bar
    ASSERT_LT(mitteOben.y(), window_->centralWidget()->y());
    const QImage bild = window_->grab().toImage();
    const qreal dpr = bild.devicePixelRatio();
    EXPECT_EQ(bild.pixelColor(mitteOben * dpr), QColor(0, 255, 0)) << "the tile's green";
    QTest::mouseMove(handle(), onBoard(slotPos(5) + grab));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, onBoard(slotPos(5) + grab));
    EXPECT_EQ(atom(3)->pos(), slotPos(5)) << "the drag went on and landed";
    const QImage danach = window_->grab().toImage();
    EXPECT_NE(danach.pixelColor(mitteOben * dpr), QColor(0, 255, 0)) << "and left no picture";
}

TEST_F(WindowDrag, ADisabledTileReceivesNothing) {
    window_->setAtomEnabled(3, false);
    drag(3, slotPos(5));
    EXPECT_EQ(atom(3)->pos(), Heim3);
    EXPECT_FALSE(window_->puzzle().stand().Ziehen);
    EXPECT_EQ(window_->puzzle().stand().Belegung[5], -1);
}

// Menu commands reach the game from the keyboard while a tile is held: the test waits for
// the drop, a new game ends the drag, and the first drag of the new game lands.
TEST_F(WindowDrag, CommandsDuringADragLeaveNoTestAndNoStuckDrag) {
    ModalAnswerer answerer;
    placeRow({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const int gehalten = atomShowing(4);
    const QPoint grab(24, 16);
    QTest::mousePress(handle(), Qt::LeftButton, {}, atom(gehalten)->mapTo(&*window_, grab));
    QTest::mouseMove(handle(), onBoard(QPoint(300, 60)));
    ASSERT_TRUE(action("MTest")->isEnabled());
    action("MTest")->trigger();
    EXPECT_TRUE(answerer.boxes().empty());
    EXPECT_EQ(window_->puzzle().stand().Versuche, 0);

    action("MNeu")->trigger();
    EXPECT_FALSE(window_->puzzle().stand().Ziehen);
    const QPoint heim(56 + 48 * gehalten, 72);
    QTest::mouseMove(handle(), onBoard(QPoint(400, 20)));
    EXPECT_EQ(atom(gehalten)->pos(), heim);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, onBoard(QPoint(400, 20)));
    EXPECT_EQ(atom(gehalten)->pos(), heim);

    dragToSlot(gehalten, 2);
    EXPECT_EQ(atom(gehalten)->pos(), slotPos(2));
    EXPECT_EQ(window_->puzzle().stand().Platz[gehalten], 2);
    EXPECT_TRUE(answerer.boxes().empty());
}

// How a plain label with the tile's text, look and state draws itself; its left and right
// frame lines left out, where the neighbours overlap a tile.
QImage plainLook(const QLabel& tile) {
    QLabel twin;
    twin.setFont(tile.font());
    twin.setPalette(tile.palette());
    twin.setAutoFillBackground(tile.autoFillBackground());
    twin.setFrameStyle(tile.frameStyle());
    twin.setLineWidth(tile.lineWidth());
    twin.setAlignment(tile.alignment());
    twin.setTextFormat(Qt::PlainText);
    twin.setText(tile.text());
    twin.setEnabled(tile.isEnabled());
    twin.resize(tile.size());
    return twin.grab().toImage().copy(1, 0, tile.width() - 2, tile.height());
}

// The tile as the screen shows it, painted three times: the second paint has the tile's
// picture drawn, the third uses it.
QImage aufSchirm(QWidget& window, QLabel& tile) {
    for (int n = 0; n < 3; ++n) {
        tile.repaint();
        QCoreApplication::processEvents();
    }
    const QImage schirm = window.screen()->grabWindow(window.winId()).toImage();
    const QPoint ecke = tile.mapTo(&window, QPoint(1, 0));
    return schirm.copy(ecke.x(), ecke.y(), tile.width() - 2, tile.height());
}

// Tiles repainted more than once paint from a picture of themselves: on screen they must
// look like plain labels, after a drag across them and after their text or state changed.
TEST_F(WindowDrag, TilesPaintedFromTheirPictureLookLikePlainLabels) {
    const auto aufSchirm = [this](QLabel& tile) {
        return test::aufSchirm(*window_, tile);
    };
    const QPoint grab(24, 16);
    const QPoint start = atom(4)->mapTo(&*window_, grab);
    QTest::mousePress(handle(), Qt::LeftButton, {}, start);
    for (int dx = 8; dx <= 96; dx += 8) {
        QTest::mouseMove(handle(), start + QPoint(dx, dx % 16 == 0 ? 3 : -2));
    }
    QTest::mouseMove(handle(), start + QPoint(5, 2));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, start + QPoint(5, 2));
    ASSERT_EQ(atom(4)->pos(), QPoint(56 + 48 * 4, 72));
    EXPECT_EQ(aufSchirm(*atom(5)), plainLook(*atom(5))) << "after a drag across it";

    window_->setAtomCaption(5, "(-9,5)");
    EXPECT_EQ(aufSchirm(*atom(5)), plainLook(*atom(5))) << "with a new text";
    window_->setAtomEnabled(5, false);
    EXPECT_EQ(aufSchirm(*atom(5)), plainLook(*atom(5))) << "disabled";
    EXPECT_NE(plainLook(*atom(5)), plainLook(*atom(6))) << "the comparison sees the text";
}

// The focus frame lies on its tile as a child: a picture of the tile taken while the frame
// sat there must not show it once the frame has moved on.
TEST_F(WindowDrag, ATilesPictureKeepsNoFocusFrame) {
    ASSERT_NE(aufSchirm(*window_, *atom(0)), plainLook(*atom(0))) << "the frame on tile 0";
    window_->setFocusFrame({Steuerelement::Art::Atom, 1});
    EXPECT_EQ(aufSchirm(*window_, *atom(0)), plainLook(*atom(0)));
}

// A drag of tile 3 along pointer moves, grabbed at (24, 16): where the tile's top left
// corner stands after each move, in board pixels, and the slot marked there (-1: home).
struct Schritt {
    QPoint tile;
    int platz;
};
struct Weg {
    const char* was;
    std::vector<std::pair<int, int>> vorher; // (tile, slot)
    std::vector<Schritt> schritte;
};

void PrintTo(const Weg& weg, std::ostream* out) {
    *out << weg.was;
}

class WindowLanding : public WindowFixture, public testing::WithParamInterface<Weg> {
protected:
    QRect markOnBoard() const {
        const QWidget* mark = control(QStringLiteral("Landeplatz"));
        if (mark == nullptr || !mark->isVisible()) {
            return {};
        }
        return {mark->mapTo(&window_->board(), QPoint(0, 0)), mark->size()};
    }
    static QRect place(int platz) { return {platz >= 0 ? slotPos(platz) : Heim3, QSize(49, 33)}; }
    // Pixels in the mark's colour that the window shows: what is on the screen, not a fresh
    // drawing, so a mark hidden without repainting the board there still counts.
    int markPixelsOnScreen() const {
        QCoreApplication::processEvents();
        const QImage schirm = window_->screen()->grabWindow(window_->winId()).toImage();
        const QRect brett(onBoard({0, 0}), window_->board().size());
        const QColor aufFeld = ui::LandingMark::fillOn(Qt::white);
        const QColor aufRegal = ui::LandingMark::fillOn(Qt::red);
        int gelb = 0;
        for (int y = brett.top(); y <= brett.bottom(); ++y) {
            for (int x = brett.left(); x <= brett.right(); ++x) {
                const QColor farbe = schirm.pixelColor(x, y);
                gelb += farbe == aufFeld || farbe == aufRegal ? 1 : 0;
            }
        }
        return gelb;
    }
};

TEST_P(WindowLanding, TheMarkShowsWhereTheDropPutsTheTile) {
    const Weg& weg = GetParam();
    for (const auto& [tile, slot] : weg.vorher) {
        dragToSlot(tile, slot);
    }
    const QPoint grab(24, 16);
    QTest::mousePress(handle(), Qt::LeftButton, {}, atom(3)->mapTo(&*window_, grab));
    EXPECT_EQ(markOnBoard(), place(-1)) << "grabbed, not moved: a release sends it home";
    for (const Schritt& schritt : weg.schritte) {
        SCOPED_TRACE(testing::Message() << schritt.tile.x() << "," << schritt.tile.y());
        QTest::mouseMove(handle(), onBoard(schritt.tile + grab));
        ASSERT_EQ(atom(3)->pos(), schritt.tile);
        const QRect mark = markOnBoard();
        EXPECT_EQ(mark, place(schritt.platz));
        if (!mark.isEmpty() && !mark.intersects(atom(3)->geometry())) {
            const QImage bild = window_->board().grab().toImage();
            EXPECT_EQ(bild.pixelColor(mark.center()),
                      ui::LandingMark::fillOn(schritt.platz >= 0 ? Qt::white : Qt::red))
                << "not drawn";
        }
    }
    const QPoint ende = onBoard(weg.schritte.back().tile + grab);
    const QRect letzte = markOnBoard();
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, ende);
    EXPECT_EQ(atom(3)->geometry(), letzte) << "the tile landed elsewhere than marked";
    EXPECT_EQ(markOnBoard(), QRect()) << "the mark stays after the release";
    EXPECT_EQ(markPixelsOnScreen(), 0);
}

// A new game ends the drag, and its tile goes home while the mark lies on a slot.
TEST_F(WindowLanding, ANewGameDuringADragTakesTheMarkFromTheScreen) {
    const QPoint grab(24, 16);
    QTest::mousePress(handle(), Qt::LeftButton, {}, atom(3)->mapTo(&*window_, grab));
    QTest::mouseMove(handle(), onBoard(slotPos(6) + QPoint(10, 20) + grab));
    ASSERT_EQ(markOnBoard(), place(6));
    ASSERT_GT(markPixelsOnScreen(), 0);
    action("MNeu")->trigger();
    EXPECT_EQ(markOnBoard(), QRect());
    EXPECT_EQ(markPixelsOnScreen(), 0);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, onBoard(slotPos(6) + grab));
}

INSTANTIATE_TEST_SUITE_P(
    Wege, WindowLanding,
    testing::Values(
        Weg{"over the row to a free slot",
            {},
            {{slotPos(6), 6},
             {slotPos(6) + QPoint(20, 10), 6},
             {{152, 40}, 3}, // the column of slot 3 and marker 2: a tie, the slot wins
             {{152, 41}, -1},
             {slotPos(9), 9}}},
        Weg{"over a held slot to a free one", {{5, 5}}, {{slotPos(5), -1}, {slotPos(4), 4}}},
        Weg{"out of the window and back home",
            {},
            {{{300, 400}, -1}, {{-64, -46}, 0}, {Heim3 + QPoint(10, -6), -1}}},
        Weg{"from its slot over its own to another", {{3, 2}}, {{slotPos(2), -1}, {slotPos(7), 7}}},
        Weg{"far away with slot 0 held", {{0, 0}}, {{{-64, -46}, -1}, {{2000, 2000}, -1}}}));

TEST_F(WindowDrag, MovesWithoutAButtonMoveNoTile) {
    QTest::mouseMove(handle(), atom(3)->mapTo(&*window_, QPoint(10, 10)));
    QTest::mouseMove(handle(), atom(3)->mapTo(&*window_, QPoint(30, 20)));
    EXPECT_EQ(atom(3)->pos(), Heim3);
}

} // namespace
} // namespace quirlex::test
