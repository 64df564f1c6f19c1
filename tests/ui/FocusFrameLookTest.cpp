// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include <array>

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace quirlex::test {
namespace {

using FocusFrameLook = WindowFixture;

const QColor Rahmen(0, 0, 128);

// How many pixels of the frame's colour lie in a row from `start`, `schritt` at a time,
// once the first is reached, searched within `weit` pixels.
int breiteAb(const QImage& bild, QPoint start, QPoint schritt, int weit) {
    QPoint p = start;
    int n = 0;
    for (int i = 0; i < weit && bild.rect().contains(p); ++i, p += schritt) {
        if (bild.pixelColor(p) == Rahmen) {
            ++n;
        } else if (n > 0) {
            break;
        }
    }
    return n;
}

// At 1.25 and 1.75 the frame was once a device pixel wider on one side than on the other.
// Its four sides, seen in the window as drawn, are equally wide, on tiles at both ends of
// the rack and on a slot.
TEST_F(FocusFrameLook, EverySideOfTheFrameIsEquallyWide) {
    using Art = Steuerelement::Art;
    const std::array<Steuerelement, 4> ziele{
        {{Art::Atom, 0}, {Art::Atom, 7}, {Art::Btom, 4}, {Art::Btom, 10}}};
    for (const Steuerelement& ziel : ziele) {
        SCOPED_TRACE(testing::Message()
                     << (ziel.art == Art::Atom ? "tile " : "slot ") << ziel.index);
        window_->setFocusFrame(ziel);
        QWidget* feld =
            ziel.art == Art::Atom ? static_cast<QWidget*>(atom(ziel.index)) : btom(ziel.index);
        const QImage bild = window_->grab().toImage();
        const qreal r = bild.devicePixelRatio();
        const QRectF geraet(QPointF(feld->mapTo(&*window_, QPoint(0, 0))) * r,
                            QSizeF(feld->size()) * r);
        const int mitteX = qRound(geraet.center().x());
        const int mitteY = qRound(geraet.center().y());
        const int weit = qRound(geraet.height() / 2);
        const int oben = breiteAb(bild, {mitteX, qRound(geraet.top())}, {0, 1}, weit);
        const int unten = breiteAb(bild, {mitteX, qRound(geraet.bottom()) - 1}, {0, -1}, weit);
        const int links = breiteAb(bild, {qRound(geraet.left()), mitteY}, {1, 0}, weit);
        const int rechts = breiteAb(bild, {qRound(geraet.right()) - 1, mitteY}, {-1, 0}, weit);
        EXPECT_GE(oben, 2) << "no frame at the top";
        EXPECT_EQ(unten, oben);
        EXPECT_EQ(links, oben);
        EXPECT_EQ(rechts, oben);
    }
}

} // namespace
} // namespace quirlex::test
