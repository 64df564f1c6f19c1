// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace quirlex::test {
namespace {

// The SVG that a size is drawn from: the small sizes have their own.
QString svgFor(QSize size) {
    for (const int klein : {QUIRLEX_ICON_SMALL_SIZES}) {
        if (size == QSize(klein, klein)) {
            return QStringLiteral(QUIRLEX_ICON_SMALL_SVG).arg(klein);
        }
    }
    return QStringLiteral(QUIRLEX_ICON_SVG);
}

QImage renderedSvg(QSize size) {
    QSvgRenderer renderer(svgFor(size));
    EXPECT_TRUE(renderer.isValid()) << svgFor(size).toStdString();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Mean of the differences of all four channels, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * x.width() * x.height());
}

// The window icon once showed random pixels: its images borrowed a buffer that was gone
// by the time the window manager was given them.
TEST(ApplicationIcon, EverySizeShowsTheSvgAtThatSize) {
    const QIcon icon = QApplication::windowIcon();
    std::vector<QSize> sizes;
    for (const int size : {QUIRLEX_ICON_SIZES}) {
        sizes.emplace_back(size, size);
    }
    ASSERT_EQ(icon.availableSizes(), QList<QSize>(sizes.begin(), sizes.end()));
    // Each size as it stands, and as a window on this screen asks for it.
    for (const qreal ratio : {1.0, qApp->devicePixelRatio()}) {
        for (const QSize& size : sizes) {
            SCOPED_TRACE(testing::Message() << size.width() << " px at ratio " << ratio);
            const QImage image = icon.pixmap(size, ratio).toImage();
            ASSERT_FALSE(image.isNull());
            EXPECT_GE(image.width(), size.width());
            // A size between the rendered ones is scaled from one of them and blurs a little
            // (about 4 at ratio 1.5); random pixels are off by about a hundred.
            EXPECT_LT(meanDifference(image, renderedSvg(image.size())), 8.0);
        }
    }
}

// At 16 and 24 px the large icon's tiles and signs run together, so these sizes have SVGs
// drawn on their pixels: every shape edge falls on a pixel edge, and rendered at its size
// each pixel is one of the icon's colours, with no blend from an edge inside a pixel.
TEST(ApplicationIcon, SmallSizesAreDrawnOnTheirPixels) {
    const QList<QRgb> farben{qRgb(255, 0, 0), qRgb(255, 255, 255), qRgb(0, 255, 0), qRgb(0, 0, 0)};
    for (const int size : {QUIRLEX_ICON_SMALL_SIZES}) {
        SCOPED_TRACE(testing::Message() << size << " px");
        QSvgRenderer klein(svgFor({size, size}));
        ASSERT_TRUE(klein.isValid());
        EXPECT_EQ(klein.defaultSize(), QSize(size, size))
            << "installed as a " << size << " px icon";
        const QImage bild = renderedSvg({size, size});
        int blass = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb p = bild.pixel(x, y);
                // Only the rounded corners, an eighth of the size, may blend.
                const int rund = size / 8;
                const bool ecke = (x < rund || x >= size - rund) && (y < rund || y >= size - rund);
                if (!ecke && (qAlpha(p) != 255 || !farben.contains(p | 0xff000000))) {
                    ++blass;
                }
            }
        }
        EXPECT_EQ(blass, 0) << "pixels blended at a shape edge";
    }
}

} // namespace
} // namespace quirlex::test
