// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWindow>

namespace quirlex::test {
namespace {

using TargetLabel = WindowFixture;

const QColor Rot(255, 0, 0);

// The box around every pixel that differs from the ground, in device pixels.
QRect inkBox(const QImage& image, const QColor& ground) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != ground) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// Targets of one decimal place, products of four numbers of up to 10 in magnitude, have a
// sign, four digits, a comma and four decimals at most. Which digit is widest depends on
// the font, so each digit fills such a target once. "-1664,2164" and "-2442,3168" were cut
// at the right edge of the board.
std::vector<QString> widestTargets() {
    std::vector<QString> targets{"-1664,2164", "-2442,3168", "10000"};
    for (char digit = '0'; digit <= '9'; ++digit) {
        const QString four(4, QChar::fromLatin1(digit));
        targets.push_back(QStringLiteral("-%1,%2").arg(four, four));
    }
    return targets;
}

TEST_F(TargetLabel, EveryTargetShowsInFullInsideTheBoard) {
    const QWidget* board = &window_->board();
    // Ergebnis reaches past the board's right edge; the board shows only this much of it.
    const int visible = board->width() - ergebnis()->x();
    ASSERT_LT(visible, ergebnis()->width());
    for (const QString& target : widestTargets()) {
        SCOPED_TRACE(target.toStdString());
        window_->setErgebnisCaption(target.toStdString());
        // The label drawn whole, also the part that the board cuts off.
        const QImage image = ergebnis()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QRect ink = inkBox(image, Rot);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_LT(ink.right(), visible * ratio - 1) << "cut at the edge of the board";
        // A fault once: the text touched the focus frame, which lies just outside the label.
        EXPECT_GE(ink.left(), 3 * ratio) << "the text keeps clear of the focus frame";
        EXPECT_LE(ink.left(), 5 * ratio) << "the text keeps the label's left edge";
        EXPECT_GT(ink.top(), 0);
        EXPECT_LT(ink.bottom(), image.height() - 1);
    }
}

// A target that fits keeps the label's font: its digits match those on the tiles.
TEST_F(TargetLabel, ATargetThatFitsIsDrawnInTheLabelsFont) {
    window_->setErgebnisCaption("1");
    QLabel* tile = atom(atomShowing(9)); // "1"
    ASSERT_EQ(tile->text(), "1");
    const QRect target = inkBox(ergebnis()->grab().toImage(), Rot);
    // Inside the tile's border.
    const QImage tileImage = tile->grab().toImage();
    const int border = static_cast<int>(std::ceil(tileImage.devicePixelRatio()));
    const QRect digit = inkBox(
        tileImage.copy(tileImage.rect().adjusted(border, border, -border, -border)), {0, 255, 0});
    // Antialiased glyphs may cover one more column, depending on where they start.
    EXPECT_EQ(target.height(), digit.height());
    EXPECT_NEAR(target.width(), digit.width(), 1);
}

// Beside the target's digits, the operators on the tiles: a fault once, "+" and "*" were
// tiny blobs beside the digits. Each operator's ink is about as wide as a digit's, inside
// the tile's border.
TEST_F(TargetLabel, OperatorTilesReadAsClearlyAsDigits) {
    const auto tinte = [](QLabel* tile) {
        const QImage bild = tile->grab().toImage();
        const int rand = 2 * static_cast<int>(std::ceil(bild.devicePixelRatio()));
        return inkBox(bild.copy(bild.rect().adjusted(rand, rand, -rand, -rand)), {0, 255, 0});
    };
    const QRect ziffer = tinte(atom(atomShowing(1))); // "2"
    ASSERT_FALSE(ziffer.isEmpty());
    for (const int teil : {2, 5, 8}) { // "+", "*", "-"
        QLabel* tile = atom(atomShowing(teil));
        SCOPED_TRACE(tile->text().toStdString());
        const QRect zeichen = tinte(tile);
        ASSERT_FALSE(zeichen.isEmpty());
        EXPECT_GE(zeichen.width(), ziffer.width() * 3 / 4);
        EXPECT_GT(zeichen.top(), 0) << "inside the tile";
    }
}

struct Zeigen {
    const char* was;
    bool angeboten;
    Qt::CursorShape zeiger;
    bool hinweis;
};

// While the test is offered, the target shows that it takes a click.
TEST_F(TargetLabel, OnlyAnOfferedTargetAnswersThePointer) {
    const Zeigen faelle[]{{"not offered", false, Qt::ArrowCursor, false},
                          {"offered", true, Qt::PointingHandCursor, true}};
    for (const Zeigen& fall : faelle) {
        SCOPED_TRACE(fall.was);
        if (fall.angeboten) {
            placeRow({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        }
        ASSERT_EQ(ergebnis()->isEnabled(), fall.angeboten);
        const QPoint away = onBoard(QPoint(300, 5));
        QTest::mouseMove(handle(), away);
        const QImage before = ergebnis()->grab().toImage();
        QTest::mouseMove(handle(), ergebnis()->mapTo(&*window_, QPoint(10, 16)));
        ASSERT_TRUE(ergebnis()->underMouse());
        EXPECT_EQ(handle()->cursor().shape(), fall.zeiger);
        const QImage hovered = ergebnis()->grab().toImage();
        EXPECT_EQ(hovered != before, fall.hinweis);
        // A subtle cue: the text stays where it is.
        EXPECT_EQ(inkBox(hovered, Rot).top(), inkBox(before, Rot).top());
        QTest::mouseMove(handle(), away);
        EXPECT_EQ(handle()->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(ergebnis()->grab().toImage(), before) << "the cue stays after the pointer left";
    }
}

} // namespace
} // namespace quirlex::test
