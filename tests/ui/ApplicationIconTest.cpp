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

QImage renderedSvg(QSize size) {
    QSvgRenderer renderer(QStringLiteral(QUIRLEX_ICON_SVG));
    EXPECT_TRUE(renderer.isValid());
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

} // namespace
} // namespace quirlex::test
