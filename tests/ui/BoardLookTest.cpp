// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModalAnswerer.h"
#include "WindowFixture.h"
#include "ui/Fonts.h"
#include "ui/TileLabel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <QImage>
#include <QLabel>
#include <QPixmap>

// Rectangles of pixels as gtest shows them when they differ.
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.width() << "x" << rect.height() << " at " << rect.x() << "," << rect.y();
}

namespace quirlex::test {
namespace {

using BoardLook = WindowFixture;

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// WCAG AA for normal text.
constexpr double LesbarerKontrast = 4.5;

// The part of a control's image inside its one-pixel border, in device pixels.
QImage inside(QWidget* control) {
    const QImage image = control->grab().toImage();
    const int border = static_cast<int>(std::ceil(image.devicePixelRatio()));
    return image.copy(image.rect().adjusted(border, border, -border, -border));
}

std::vector<QRgb> inkPixels(const QImage& image, const QColor& ground) {
    std::vector<QRgb> ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != ground) {
                ink.push_back(image.pixel(x, y));
            }
        }
    }
    return ink;
}

struct Textfarbe {
    const char* was;
    QString control;
    QPalette::ColorGroup gruppe;
};

TEST_F(BoardLook, EveryLabelTextReachesAAContrastAgainstItsGround) {
    std::vector<Textfarbe> faelle{{"target offered", "Ergebnis", QPalette::Active},
                                  {"target not offered", "Ergebnis", QPalette::Disabled}};
    for (int i = 0; i < 11; ++i) {
        faelle.push_back({"tile in play", QStringLiteral("Atom%1").arg(i), QPalette::Active});
        faelle.push_back(
            {"tile of an ended game", QStringLiteral("Atom%1").arg(i), QPalette::Disabled});
    }
    for (const Textfarbe& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.was << ": " << fall.control.toStdString());
        const QPalette palette = control(fall.control)->palette();
        EXPECT_GE(contrast(palette.color(fall.gruppe, QPalette::WindowText),
                           palette.color(fall.gruppe, QPalette::Window)),
                  LesbarerKontrast);
    }
}

// The solution on the tiles of an ended game was once drawn at 3.8:1 against the green.
TEST_F(BoardLook, RevealedRowIsLegibleAndLooksEnded) {
    // (2-3)*(4+1): three wrong tests reveal the solution.
    placeRow({0, 1, 8, 3, 4, 5, 6, 7, 2, 9, 10});
    {
        ModalAnswerer answerer;
        for (int versuch = 0; versuch < 3; ++versuch) {
            click(ergebnis());
        }
        ASSERT_EQ(answerer.messages().size(), 4);
    }
    const QColor text = atom(0)->palette().color(QPalette::Active, QPalette::WindowText);
    const QColor gruen(0, 255, 0);
    const QImage board = window_->board().grab().toImage();
    const qreal ratio = board.devicePixelRatio();
    for (int s = 0; s < 11; ++s) {
        SCOPED_TRACE(testing::Message() << "slot " << s);
        ASSERT_FALSE(atom(atomShowing(s))->isEnabled());
        // The slot's place on the board, less the border, in device pixels.
        const QRect slot(QPoint(8 + 48 * s, 16) * ratio, QSize(49, 33) * ratio);
        const int border = static_cast<int>(std::ceil(ratio));
        const QImage tile = board.copy(slot.adjusted(border, border, -border, -border));
        const std::vector<QRgb> ink = inkPixels(tile, gruen);
        ASSERT_FALSE(ink.empty()) << "the tile shows no text";
        // Antialiased edges blend into the ground; the text itself is its darkest pixels.
        const QRgb darkest = *std::min_element(
            ink.begin(), ink.end(), [](QRgb a, QRgb b) { return qGreen(a) < qGreen(b); });
        EXPECT_GE(contrast(QColor(darkest), gruen), LesbarerKontrast)
            << QColor(darkest).name().toStdString();
        for (const QRgb pixel : ink) {
            EXPECT_NE(QColor(pixel), text) << "an ended tile must look ended";
        }
    }
}

// How much of the text colour a pixel on the green tile shows: 0 for the ground, 1 for
// the text colour itself.
double coverage(QRgb pixel, const QColor& text) {
    return (255.0 - qGreen(pixel)) / (255.0 - text.green());
}

// The smallest rectangle around the pixels within `area` of `image` that `ink` takes for
// ink; empty where there are none.
template <class Ink> QRect inkBox(const QImage& image, const QRect& area, Ink ink) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (ink(image.pixel(x, y))) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// At scale 1 the thin strokes of the operators were drawn across two rows at half the
// text colour, and looked faint next to the digits.
TEST_F(BoardLook, EveryOperatorStrokeHasPixelsInTheFullTextColour) {
    const int minusTile = 0;
    window_->setAtomCaption(minusTile, "(-3)");
    const std::vector<int> tiles{atomShowing(2), atomShowing(5), atomShowing(8), minusTile};
    const QColor text = atom(0)->palette().color(QPalette::Active, QPalette::WindowText);
    for (const int i : tiles) {
        SCOPED_TRACE(atom(i)->text().toStdString());
        const QImage image = inside(atom(i));
        // Every pixel of a stroke lies next to one in the full text colour (or is one), so
        // no stroke is only a faint smear.
        const auto full = [&](int x, int y) {
            return image.rect().contains(x, y) && coverage(image.pixel(x, y), text) >= 0.9;
        };
        int strokePixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (coverage(image.pixel(x, y), text) < 0.25) {
                    continue;
                }
                ++strokePixels;
                bool nearFull = false;
                for (int dy = -1; dy <= 1 && !nearFull; ++dy) {
                    for (int dx = -1; dx <= 1 && !nearFull; ++dx) {
                        nearFull = full(x + dx, y + dy);
                    }
                }
                EXPECT_TRUE(nearFull) << "a faint stroke pixel at " << x << "," << y;
            }
        }
        EXPECT_GT(strokePixels, 0) << "nothing drawn";
    }
}

// The frame once lay on the target's first character, at every scale: "-17,7" read as
// "17,7". It leaves a free pixel around the text of the control it frames.
TEST_F(BoardLook, TheFocusFrameLeavesTheTextOfItsControlFree) {
    using Art = Steuerelement::Art;
    const struct {
        const char* was;
        Steuerelement control;
        const char* caption;
        QColor grund;
    } faelle[] = {
        {"a short target", {Art::Ergebnis, 0}, "108", QColor(255, 0, 0)},
        {"a negative target", {Art::Ergebnis, 0}, "-64", QColor(255, 0, 0)},
        {"the widest target", {Art::Ergebnis, 0}, "-17,7", QColor(255, 0, 0)},
        {"a wide tile", {Art::Atom, 3}, "(-10)", QColor(0, 255, 0)},
    };
    QWidget* board = &window_->board();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        QWidget* widget = f.control.art == Art::Atom ? static_cast<QWidget*>(atom(3)) : ergebnis();
        f.control.art == Art::Atom ? window_->setAtomCaption(3, f.caption)
                                   : window_->setErgebnisCaption(f.caption);
        window_->setFocusFrame({Art::Btom, 0});
        const QImage ohne = board->grab().toImage();
        window_->setFocusFrame(f.control);
        const QImage mit = board->grab().toImage();
        const qreal ratio = mit.devicePixelRatio();
        const QRect sichtbar = widget->geometry() & board->rect();
        const QRect pixel(sichtbar.topLeft() * ratio, sichtbar.size() * ratio);
        const int rand = static_cast<int>(std::ceil(ratio));
        // The text: what differs from the ground inside the control's border, unframed.
        const auto text = [&](int x, int y) {
            return pixel.adjusted(rand, rand, -rand, -rand).contains(x, y) &&
                   ohne.pixelColor(x, y) != f.grund;
        };
        int rahmen = 0;
        int textPixel = 0;
        const int weit = 8 * rand;
        for (int y = pixel.top() - weit; y <= pixel.bottom() + weit; ++y) {
            for (int x = pixel.left() - weit; x <= pixel.right() + weit; ++x) {
                if (!mit.rect().contains(x, y)) {
                    continue;
                }
                textPixel += text(x, y) ? 1 : 0;
                if (mit.pixel(x, y) == ohne.pixel(x, y)) {
                    continue;
                }
                ++rahmen;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        ASSERT_FALSE(text(x + dx, y + dy))
                            << "the frame at (" << x << ", " << y << ") touches the text";
                    }
                }
            }
        }
        EXPECT_GT(textPixel, 0) << "no text seen";
        EXPECT_GT(rahmen, 0) << "no frame seen";
    }
}

// As a line of text, "*" sat high and "-" low on their tiles, and "*" was a blob smaller
// than "+": beside the digits they did not read at a glance. Only the drawing changes, the
// caption that the game reads back stays the operator.
TEST_F(BoardLook, OperatorsSitInTheMiddleOfTheirTilesAndTheAsteriskIsNoSmallerThanThePlus) {
    const QColor text = atom(0)->palette().color(QPalette::Active, QPalette::WindowText);
    const struct {
        const char* caption;
        int teil;
    } faelle[]{{"+", 2}, {"*", 5}, {"-", 8}};
    std::map<std::string, QRect> tinte;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.caption);
        const int i = atomShowing(fall.teil);
        ASSERT_EQ(window_->atomCaption(i), fall.caption);
        const QImage image = inside(atom(i));
        const QRect box = inkBox(image, image.rect(),
                                 [&text](QRgb pixel) { return coverage(pixel, text) >= 0.5; });
        ASSERT_FALSE(box.isEmpty()) << "nothing drawn";
        // Half a device pixel where sign and tile differ in parity, and half for the sign's
        // start on a whole pixel.
        const QPointF abstand = QRectF(box).center() - QRectF(image.rect()).center();
        EXPECT_LE(std::abs(abstand.x()), 1.0) << "ink " << box.left() << ".." << box.right();
        EXPECT_LE(std::abs(abstand.y()), 1.0) << "ink " << box.top() << ".." << box.bottom();
        tinte[fall.caption] = box;
    }
    EXPECT_GE(tinte["*"].width(), tinte["+"].width());
    EXPECT_GE(tinte["*"].height(), tinte["+"].height());
}

// A tile of the board's size showing `caption`, drawn for a screen of device pixel ratio
// `ratio` onto a transparent image: its ink is what is not transparent.
QImage tileImage(const char* caption, QSize size, qreal ratio) {
    ui::TileLabel tile(QString::fromLatin1(caption));
    tile.setFont(ui::labelFont(ratio));
    tile.resize(size);
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    tile.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QRect opaqueBox(const QImage& image, const QRect& area) {
    return inkBox(image, area, [](QRgb pixel) { return qAlpha(pixel) >= 128; });
}

int inkCount(const QImage& image, const QRect& area) {
    return static_cast<int>(inkPixels(image.copy(area), Qt::transparent).size());
}

// "+" and "-" are bars on whole device pixels, at every scale: a rounding between pixels and
// device pixels can give the plus a longer arm on one side, a bar that smears across a row,
// a minus of a length of its own, or an asterisk with strokes thinner than the bars.
TEST_F(BoardLook, OperatorStrokesLieOnWholeDevicePixelsAtEveryScale) {
    const QSize size = atom(atomShowing(2))->size();
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(testing::Message() << "device pixel ratio " << ratio);
        const QImage plus = tileImage("+", size, ratio);
        const QRect box = opaqueBox(plus, plus.rect());
        ASSERT_FALSE(box.isEmpty()) << "no plus drawn";
        // The bars: the rows that the plus fills from end to end, and the columns.
        QRect quer;
        QRect hoch;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const QRect zeile(box.left(), y, box.width(), 1);
            quer |= inkCount(plus, zeile) == box.width() ? zeile : QRect();
        }
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRect spalte(x, box.top(), 1, box.height());
            hoch |= inkCount(plus, spalte) == box.height() ? spalte : QRect();
        }
        ASSERT_FALSE(quer.isEmpty() || hoch.isEmpty()) << "no bars in the plus";
        SCOPED_TRACE(testing::Message() << "plus " << box.width() << "x" << box.height()
                                        << ", bars " << quer.height() << " and " << hoch.width());
        EXPECT_EQ(box.width(), box.height());
        EXPECT_EQ(quer.height(), hoch.width());
        EXPECT_EQ(hoch.left() - box.left(), box.right() - hoch.right()) << "arms left and right";
        EXPECT_EQ(quer.top() - box.top(), box.bottom() - quer.bottom()) << "arms up and down";
        // Nothing besides the two bars, and each pixel of them in the full colour.
        const std::vector<QRgb> ink = inkPixels(plus, Qt::transparent);
        EXPECT_EQ(static_cast<int>(ink.size()), quer.width() * quer.height() +
                                                    hoch.width() * hoch.height() -
                                                    quer.height() * hoch.width());
        EXPECT_TRUE(std::all_of(ink.begin(), ink.end(), [](QRgb p) { return qAlpha(p) == 255; }))
            << "a bar smears across a device pixel";
        if (ratio == 1.0) {
            EXPECT_GE(quer.height(), 2) << "a stroke of one pixel looks faint beside the digits";
        }

        const QImage minus = tileImage("-", size, ratio);
        EXPECT_EQ(opaqueBox(minus, minus.rect()), quer) << "the minus is the plus's bar across";
        EXPECT_EQ(inkCount(minus, minus.rect()), quer.width() * quer.height());

        // The asterisk's upright stroke, above where the slanted ones begin: as thick as the
        // bars, and in the plus's place.
        const QImage stern = tileImage("*", size, ratio);
        const QRect sternBox = opaqueBox(stern, stern.rect());
        const int oben = sternBox.top() + 1;
        EXPECT_EQ(opaqueBox(stern, QRect(sternBox.left(), oben, sternBox.width(), 1)),
                  QRect(hoch.left(), oben, hoch.width(), 1))
            << "the upright stroke of the asterisk";
    }
}

// At scale 1 the typed comma was a pale mark of one pixel by two and read as a point:
// "3," looked like "3.".
TEST_F(BoardLook, ATypedCommaReadsAsAComma) {
    window_->showTyped(0, "3,");
    const auto* getippt = window_->findChild<QLabel*>(QStringLiteral("Getippt"));
    ASSERT_NE(getippt, nullptr);
    ASSERT_TRUE(getippt->isVisible());
    const QColor blass = getippt->palette().color(QPalette::WindowText);
    // The label has no ground of its own: it shows on the white slot beneath it.
    const QImage bild = btom(0)->parentWidget()->grab().toImage();
    const qreal ratio = bild.devicePixelRatio();
    const int rand = static_cast<int>(std::ceil(ratio));
    const QRect feld =
        QRect(btom(0)->pos() * ratio, btom(0)->size() * ratio).adjusted(rand, rand, -rand, -rand);
    const auto ink = [&blass](QRgb pixel) {
        return (255.0 - qRed(pixel)) / (255.0 - blass.red()) >= 0.5;
    };
    // The characters, each a run of columns with ink, apart from the next.
    std::vector<QRect> zeichen;
    for (int x = feld.left(); x <= feld.right(); ++x) {
        const QRect spalte = inkBox(bild, QRect(x, feld.top(), 1, feld.height()), ink);
        if (spalte.isEmpty()) {
            continue;
        }
        if (!zeichen.empty() && zeichen.back().right() == x - 1) {
            zeichen.back() |= spalte;
        } else {
            zeichen.push_back(spalte);
        }
    }
    ASSERT_EQ(zeichen.size(), 2u) << "\"3\" and \",\" apart";
    const QRect ziffer = zeichen[0];
    const QRect komma = zeichen[1];
    SCOPED_TRACE(testing::Message() << "comma " << komma.width() << "x" << komma.height());
    // Two rows cannot tell a comma from a point; a comma has a head and a tail below the
    // baseline.
    EXPECT_GE(komma.height(), 3);
    EXPECT_GT(komma.height(), komma.width());
    EXPECT_GT(komma.bottom(), ziffer.bottom());
}

} // namespace
} // namespace quirlex::test
