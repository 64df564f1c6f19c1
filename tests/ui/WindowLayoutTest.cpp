// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include <cstdlib>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

namespace quirlex::test {
namespace {

using WindowLayout = WindowFixture;

// Where every control stands in pixels, worked out by hand from its twips
// (15 twips to the pixel).
struct Platz {
    // Doubles as the object name to look the control up by and as the trace text when a check
    // fails.
    QString name;
    // Measured from the top left corner of the central widget, so the height of the menu bar does
    // not enter into it.
    QRect pixels;
};

// Lists the five single controls by hand and computes the rows: 5 + 2 * 11 + 12 = 39 entries.
std::vector<Platz> allePlaetze() {
    std::vector<Platz> plaetze{
        {"Label1", {544, 16, 25, 33}}, {"Ergebnis", {576, 16, 73, 33}}, {"Line1", {0, 64, 649, 1}},
        {"Shape1_0", {0, 64, 57, 49}}, {"Shape1_1", {584, 64, 65, 49}},
    };
    // Each label is 49 pixels wide but the step is 48, so neighbours share one border column:
    // Btom0 covers x 8 to 56 and Btom1 starts at 56. The tiles stand one step further right than
    // the slots, so Atom0 lies below Btom1.
    for (int j = 0; j < 11; ++j) {
        plaetze.push_back({QStringLiteral("Btom%1").arg(j), {8 + 48 * j, 16, 49, 33}});
        plaetze.push_back({QStringLiteral("Atom%1").arg(j), {56 + 48 * j, 72, 49, 33}});
    }
    // Eleven tiles need twelve markers, one in each border column: marker 0 at x 56 is the left
    // edge of Atom0, marker 11 at 56 + 48 * 11 = 584 the right edge of Atom10.
    for (int k = 0; k < 12; ++k) {
        plaetze.push_back({QStringLiteral("Line2_%1").arg(k), {56 + 48 * k, 64, 1, 49}});
    }
    return plaetze;
}

TEST_F(WindowLayout, EveryControlStandsAtItsPixelGeometry) {
    for (const Platz& platz : allePlaetze()) {
        SCOPED_TRACE(platz.name.toStdString());
        const QWidget* widget = control(platz.name);
        ASSERT_NE(widget, nullptr);
        const QWidget* board = &window_->board();
        EXPECT_EQ(QRect(widget->mapTo(board, QPoint(0, 0)), widget->size()), platz.pixels);
        // Its parent is the client area or a layer that covers exactly that, so the client
        // area clips it.
        const QWidget* parent = widget->parentWidget();
        ASSERT_TRUE(parent == board ||
                    (parent->parentWidget() == board && parent->geometry() == board->rect()));
    }
}

TEST_F(WindowLayout, ClientAreaOf646By111HangsBelowTheMenuBarAndClipsTheControls) {
    const QWidget* board = &window_->board();
    const QMenuBar* bar = window_->menuBar();
    EXPECT_FALSE(bar->isNativeMenuBar());
    EXPECT_EQ(QRect(board->mapTo(&*window_, QPoint(0, 0)), board->size()),
              QRect(0, bar->height(), 646, 111));
    // Ergebnis, Line1 and Shape1(1) reach past 646, Line2 and Shape1 past 111: the window
    // does not grow for them.
    EXPECT_EQ(window_->size(), QSize(646, bar->height() + 111));
    // The outer size counts the frame as well, which the offscreen platform also draws.
    const QRect outer = window_->frameGeometry();
    EXPECT_GT(outer.width(), 646);
    EXPECT_EQ(window_->outerWidth(), static_cast<float>(outer.width() * 15));
    EXPECT_EQ(window_->outerHeight(), static_cast<float>(outer.height() * 15));
}

TEST_F(WindowLayout, WindowHasAFixedSizeAndOnlyACloseButton) {
    // Qt has no flag for a fixed size: a window cannot be resized by hand when its minimum and
    // maximum are the same.
    EXPECT_EQ(window_->minimumSize(), window_->size());
    EXPECT_EQ(window_->maximumSize(), window_->size());
    const Qt::WindowFlags flags = window_->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Asks for a pixmap, since an icon object may exist without any pixels to draw.
    EXPECT_FALSE(window_->windowIcon().pixmap(32).isNull()) << "the icon did not load";
}

// A window manager may make the window fullscreen or maximise it all the same: the board
// then stands in the middle of the window with the menu bar on it, and back to normal the
// size is fixed again.
struct Vergroesserung {
    const char* was;
    // A pointer to the QWidget method, so that both ways of enlarging run through the same checks.
    void (QWidget::*zeigen)();
};

TEST_F(WindowLayout, MadeLargerTheWindowKeepsTheBoardInTheMiddle) {
    const QSize fest = window_->size();
    const QMenuBar* bar = window_->menuBar();
    const QWidget* board = &window_->board();
    for (const Vergroesserung& v : {Vergroesserung{"fullscreen", &QWidget::showFullScreen},
                                    Vergroesserung{"maximised", &QWidget::showMaximized}}) {
        SCOPED_TRACE(v.was);
        (*window_.*v.zeigen)();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return window_->width() > fest.width() && window_->height() > fest.height(); }));
        QCoreApplication::processEvents(); // the layout follows the new margins
        const QSize gross = window_->size();
        const QRect brett(board->mapTo(&*window_, QPoint(0, 0)), board->size());
        EXPECT_EQ(brett.size(), QSize(646, 111));
        EXPECT_LE(std::abs(brett.left() - (gross.width() - brett.right() - 1)), 1);
        const int oben = brett.top() - bar->height();
        EXPECT_LE(std::abs(oben - (gross.height() - brett.bottom() - 1)), 1);
        EXPECT_EQ(bar->geometry(), QRect(brett.left(), oben, 646, bar->height()))
            << "the menu bar sits on the board";
        dragToSlot(3, 5);
        EXPECT_EQ(atom(3)->pos(), btom(5)->pos()) << "a drop in the middle of the window";
        click(atom(3));

        window_->showNormal();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_->size() == fest; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(window_->minimumSize(), fest);
        EXPECT_EQ(window_->maximumSize(), fest);
        EXPECT_EQ(QRect(board->mapTo(&*window_, QPoint(0, 0)), board->size()),
                  QRect(0, bar->height(), 646, 111));
    }
}

// Colours read back from the drawn window, at points in board pixels.
struct Farbe {
    const char* was;
    // Has to lie within 0 to 645 by 0 to 110, the part of the board that is drawn.
    QPoint punkt;
    QColor farbe;
};

TEST_F(WindowLayout, BoardIsDrawnInItsColours) {
    const QColor rot(255, 0, 0), weiss(255, 255, 255), gruen(0, 255, 0);
    const QColor linie = window_->palette().color(QPalette::WindowText);
    std::vector<Farbe> farben{
        {"background above the slots", {300, 5}, rot},
        {"background between slots and rack", {300, 56}, rot},
        {"background at the right edge", {645, 56}, rot},
        {"Label1", {566, 18}, rot},
        {"Ergebnis", {640, 18}, rot},
        {"Line1", {300, 64}, linie},
        {"Line1 at the right edge", {645, 64}, linie},
        {"Shape1(0)", {20, 90}, linie},
        {"Shape1(1)", {620, 90}, linie},
        {"Shape1(1) at the bottom right corner", {645, 110}, linie},
    };
    for (int j = 0; j < 11; ++j) {
        farben.push_back({"slot inside", {8 + 48 * j + 4, 20}, weiss});
        farben.push_back({"slot border", {8 + 48 * j + 20, 16}, linie});
        farben.push_back({"tile inside", {56 + 48 * j + 4, 76}, gruen});
        farben.push_back({"tile border", {56 + 48 * j + 20, 104}, linie});
    }
    for (int k = 0; k < 12; ++k) {
        farben.push_back({"rack marker", {56 + 48 * k, 68}, linie});
        if (k < 11) { // Shape1(1) begins right of marker 11
            farben.push_back({"beside a rack marker", {56 + 48 * k + 1, 68}, rot});
        }
        farben.push_back({"rack marker below the tiles", {56 + 48 * k, 108}, linie});
    }
    const QImage bild = window_->board().grab().toImage();
    ASSERT_EQ(bild.size(), QSize(646, 111));
    for (const Farbe& f : farben) {
        SCOPED_TRACE(testing::Message() << f.was << " at " << f.punkt.x() << "," << f.punkt.y());
        EXPECT_EQ(bild.pixelColor(f.punkt).name().toStdString(), f.farbe.name().toStdString());
    }
}

// Whether any pixel inside the tile's border has exactly this colour.
bool tileShowsColour(QLabel* tile, const QColor& colour) {
    const QImage bild = tile->grab().toImage();
    // Leaves out the outermost pixel on each side, since the border has the same colour as the
    // text and would always be found.
    for (int y = 1; y < bild.height() - 1; ++y) {
        for (int x = 1; x < bild.width() - 1; ++x) {
            // Smoothed edge pixels are blends and do not match, so a stroke needs at least one
            // fully covered pixel.
            if (bild.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(WindowLayout, TileTextIsInTheWindowTextColourAndFadedWhenDisabled) {
    const QColor text = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    QLabel* tile = atom(atomShowing(1)); // "2": strokes wide enough for solid pixels
    EXPECT_TRUE(tileShowsColour(tile, text));
    window_->setAtomEnabled(atomShowing(1), false);
    EXPECT_FALSE(tileShowsColour(tile, text)) << "a disabled tile must look disabled";
    // Text and border fade a third of the way into the green, so the solution shown on
    // disabled tiles stays legible.
    const QColor blass(text.red() * 2 / 3, (text.green() * 2 + 255) / 3, text.blue() * 2 / 3);
    // For black text this is (0, 85, 0): two thirds of the text colour plus a third of the green
    // (0, 255, 0).
    EXPECT_TRUE(tileShowsColour(tile, blass));
    // Row 0 is the tile's top border, which has to fade by the same amount as the text.
    EXPECT_EQ(tile->grab().toImage().pixelColor(20, 0), blass);
}

TEST_F(WindowLayout, LabelsUseComicNeueAt12PointsOrComicSans) {
    std::vector<QString> namen{"Label1", "Ergebnis"};
    for (int i = 0; i < 11; ++i) {
        namen.push_back(QStringLiteral("Atom%1").arg(i));
        namen.push_back(QStringLiteral("Btom%1").arg(i));
    }
    for (const QString& name : namen) {
        SCOPED_TRACE(name.toStdString());
        const QFont font = control(name)->font();
        EXPECT_EQ(font.families(), QStringList({"Comic Neue", "Comic Sans MS"}));
        // Also a tile's lone operator, drawn as strokes: a font of its own would cost Qt a
        // second font engine at start-up.
        EXPECT_EQ(font.pointSize(), 12);
        EXPECT_EQ(font.weight(), QFont::Normal);
        EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
        // The first of the two that is installed draws.
        const bool comicNeue = QFontDatabase::hasFamily(QStringLiteral("Comic Neue"));
        EXPECT_EQ(QFontInfo(font).family(), comicNeue ? "Comic Neue" : "Comic Sans MS");
    }
}

struct Aussehen {
    QString name;
    Qt::Alignment ausrichtung;
    bool rahmen;
};

TEST_F(WindowLayout, LabelsHaveTheirAlignmentAndBorder) {
    std::vector<Aussehen> labels{{"Label1", Qt::AlignLeft | Qt::AlignVCenter, false},
                                 {"Ergebnis", Qt::AlignLeft | Qt::AlignVCenter, false}};
    for (int i = 0; i < 11; ++i) {
        labels.push_back({QStringLiteral("Atom%1").arg(i), Qt::AlignCenter, true});
        labels.push_back({QStringLiteral("Btom%1").arg(i), Qt::AlignCenter, true});
    }
    for (const Aussehen& a : labels) {
        SCOPED_TRACE(a.name.toStdString());
        // Gives null for a widget that is not a QLabel, so the assertion below covers a wrong type
        // as well as a missing control.
        const auto* label = qobject_cast<QLabel*>(control(a.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->alignment(), a.ausrichtung);
        // A QLabel without a frame has the frame width 0, so one number tells both cases.
        EXPECT_EQ(label->frameWidth(), a.rahmen ? 1 : 0);
    }
}

TEST_F(WindowLayout, FirstDisplayShowsTheDealAndTheTargetWithTheTestOff) {
    EXPECT_EQ(window_->windowTitle(), "Quirlex");
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        // Austeilung holds, for each tile, the index of its caption in Teile.
        EXPECT_EQ(atom(i)->text(), Teile[static_cast<std::size_t>(Austeilung[i])]);
        EXPECT_TRUE(atom(i)->isEnabled());
        EXPECT_EQ(btom(i)->text(), "");
    }
    // Reads the caption through the property system, which works without knowing the widget's
    // class.
    EXPECT_EQ(control("Label1")->property("text").toString(), "=");
    EXPECT_EQ(ergebnis()->text(), "15");
    EXPECT_FALSE(ergebnis()->isEnabled());
    EXPECT_FALSE(action("MTest")->isEnabled());
}

// The menu bar from left to right, each submenu after its entry; depth 0 is the bar. The
// caption as shown, the letter that Alt opens it with and its keys.
struct Eintrag {
    int tiefe;
    // The object name of the action, by which the tests also find it.
    QString name;
    QString text;
    // Empty for an entry without a letter of its own.
    QString alt = {};
    // Compared as a list, so the order of the keys counts too.
    QList<QKeySequence> tasten = {};
    bool markierbar = false; // checkable
};

// Walks the menus depth first and appends to `out`: an entry, then everything in its submenu one
// level deeper, then the next entry. Nothing is skipped, so a separator would turn up as an entry
// without a name.
void collect(const QList<QAction*>& actions, int tiefe, std::vector<Eintrag>& out) {
    for (QAction* a : actions) {
        // The letter after the ampersand: "Ti&pp" gives "Alt+P", and the caption without the
        // ampersand is "Tipp". A text without one gives an empty string.
        const QString alt = QKeySequence::mnemonic(a->text()).toString(QKeySequence::PortableText);
        out.push_back({tiefe, a->objectName(), QString(a->text()).remove('&'), alt, a->shortcuts(),
                       a->isCheckable()});
        if (a->menu() != nullptr) {
            collect(a->menu()->actions(), tiefe + 1, out);
        }
    }
}

// Every item has a letter, and no two of one menu share it; only the items that choose one of
// several values carry check marks.
TEST_F(WindowLayout, MenuTreeHasItsCaptionsAltLettersAndKeysAndMarksOnlyOnChoices) {
    const QKeySequence strgN(Qt::CTRL | Qt::Key_N), h(Qt::Key_H), strgH(Qt::CTRL | Qt::Key_H),
        f1(Qt::Key_F1), strgQ(Qt::CTRL | Qt::Key_Q);
    const std::vector<Eintrag> erwartet{
        {0, "MNeu", "Neues Spiel", "Alt+N", {strgN}},
        {0, "MTest", "Term testen", "Alt+T"},
        {0, "MTipp", "Tipp", "Alt+P", {h, strgH}},
        {0, "MRaetsel", "Rätsel", "Alt+R"},
        {1, "MCodeKopieren", "Rätselcode kopieren", "Alt+K"},
        {1, "MCodeEingeben", "Rätselcode eingeben…", "Alt+E"},
        {1, "MTagesraetsel", "Tagesrätsel", "Alt+T"},
        {1, "MErgebnis", "Ergebnis kopieren", "Alt+G"},
        {1, "MLoesungen", "Lösungen", "Alt+L"},
        {1, "MRegeln", "Spielregeln", "Alt+S", {f1}},
        {0, "MStatistik", "Statistik", "Alt+S"},
        {0, "MEinstellungen", "Einstellungen", "Alt+E"},
        {1, "MMax", "Maximum", "Alt+M"},
        {1, "MStellen", "Dezimalstellen", "Alt+D"},
        {2, "M0", "0", "Alt+0", {}, true},
        {2, "M1", "1", "Alt+1", {}, true},
        {1, "MSchwierigkeit", "Schwierigkeit", "Alt+S"},
        {2, "MBeliebig", "Beliebig", "Alt+B", {}, true},
        {2, "MLeicht", "Leicht", "Alt+L", {}, true},
        {2, "MMittel", "Mittel", "Alt+M", {}, true},
        {2, "MSchwer", "Schwer", "Alt+S", {}, true},
        {0, "MInfo", "Info", "Alt+I"},
        {0, "MEnde", "Ende", "Alt+D", {strgQ}},
    };
    std::vector<Eintrag> gefunden;
    collect(window_->menuBar()->actions(), 0, gefunden);
    ASSERT_EQ(gefunden.size(), erwartet.size());
    for (std::size_t n = 0; n < erwartet.size(); ++n) {
        SCOPED_TRACE(erwartet[n].name.toStdString());
        EXPECT_EQ(gefunden[n].tiefe, erwartet[n].tiefe);
        EXPECT_EQ(gefunden[n].name, erwartet[n].name);
        EXPECT_EQ(gefunden[n].text, erwartet[n].text);
        EXPECT_EQ(gefunden[n].alt, erwartet[n].alt);
        EXPECT_EQ(gefunden[n].tasten, erwartet[n].tasten);
        EXPECT_EQ(gefunden[n].markierbar, erwartet[n].markierbar);
    }
    std::vector<QMenu*> menus{nullptr};
    for (QMenu* m : window_->menuBar()->findChildren<QMenu*>()) {
        menus.push_back(m);
    }
    for (QMenu* m : menus) {
        const QList<QAction*> items = m != nullptr ? m->actions() : window_->menuBar()->actions();
        QStringList buchstaben;
        for (QAction* a : items) {
            buchstaben << QKeySequence::mnemonic(a->text()).toString();
        }
        SCOPED_TRACE(buchstaben.join(' ').toStdString());
        EXPECT_FALSE(buchstaben.contains(QString())) << "an item without a letter";
        EXPECT_EQ(buchstaben.removeDuplicates(), 0) << "a letter twice in one menu";
    }
}

} // namespace
} // namespace quirlex::test
