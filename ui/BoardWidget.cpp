// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BoardWidget.h"

#include "ui/AccessibleControl.h"
#include "ui/Contrast.h"
#include "ui/FocusFrame.h"
#include "ui/Fonts.h"
#include "ui/LandingMark.h"
#include "ui/MouseLabel.h"
#include "ui/TargetLabel.h"
#include "ui/TileAboveBoard.h"
#include "ui/TileLabel.h"
#include "ui/Twips.h"

#include <algorithm>
#include <optional>

#include <QKeyEvent>
#include <QLabel>

namespace quirlex::ui {
namespace {

const QColor Rot(255, 0, 0);
const QColor Weiss(255, 255, 255);
const QColor Gruen(0, 255, 0);
// Typed text that is no tile yet: plainly readable on the white slot (about 4.5:1), and
// plainly not the black of a tile's caption.
const QColor Blass(118, 118, 118);

void fillBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Lines and rectangles are filled widgets, so that they take part in the stacking order
// like the labels; their colour comes with the board's inks.
QWidget* addShape(QWidget* board, const QString& name, const QRect& pixels) {
    auto* shape = new QWidget(board);
    shape->setObjectName(name);
    shape->setGeometry(pixels);
    shape->setAutoFillBackground(true);
    return shape;
}

// Text and borders of a label in `ink`, and in `disabledInk` while it is disabled.
// The fill and the ink of a label in one palette change: each change costs Qt a pass over the
// label and an event, and the start-up sets up some thirty labels.
void setColours(QWidget* label, const QColor& fill, const QColor& ink, const QColor& disabledInk) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, fill);
    palette.setColor(QPalette::Active, QPalette::WindowText, ink);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, ink);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledInk);
    label->setPalette(palette);
}

// Also while it is disabled.
void setColours(QWidget* label, const QColor& fill, const QColor& ink) {
    setColours(label, fill, ink, ink);
}

// A disabled tile shows its text and border a third of the way faded into the green, not
// in the pale grey of the style: at the end of a game the tiles show the solution, which
// must look ended and stay easy to read (about 6.7:1 against the green for black text).
QColor fadedOnGreen(const QColor& text) {
    const auto faded = [](int ink, int ground) {
        return (2 * ink + ground) / 3;
    };
    return QColor(faded(text.red(), Gruen.red()), faded(text.green(), Gruen.green()),
                  faded(text.blue(), Gruen.blue()));
}

// `role`: how assistive technology presents the label, or NoRole for Qt's own way. It is
// given first, since Qt may ask for the label's interface while the label is set up. Its fill
// comes with its ink.
template <class Label>
Label* addLabel(QWidget* board, const QString& name, QAccessible::Role role, const QRect& pixels,
                bool border, Qt::Alignment alignment, const QString& caption = {}) {
    auto* label = new Label(board);
    if (role != QAccessible::NoRole) {
        makeAccessibleControl(label, role);
    }
    label->setObjectName(name);
    label->setGeometry(pixels);
    label->setAutoFillBackground(true);
    if (border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    return label;
}

// Control arrays are named like their members: Atom0, Btom10, Line2_11, Shape1_0 (the
// underscore keeps Line2_1 apart from a Line21).
QString indexed(const char* array, int index, bool separated = false) {
    return QString::fromLatin1(array) + (separated ? QStringLiteral("_") : QString()) +
           QString::number(index);
}

// The keys of the game; Shift+Tab is a Tab too, as there are only two stops.
std::optional<Taste> gameKey(int key) {
    switch (key) {
    case Qt::Key_Left:
        return Taste::Links;
    case Qt::Key_Right:
        return Taste::Rechts;
    case Qt::Key_Up:
        return Taste::Hoch;
    case Qt::Key_Down:
        return Taste::Runter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Taste::Tab;
    case Qt::Key_Space:
        return Taste::Leertaste;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Taste::Eingabe;
    case Qt::Key_Backspace:
        return Taste::Rueckschritt;
    default:
        return std::nullopt;
    }
}

} // namespace

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
    setFixedSize(toPixels(layout::ClientBreite), toPixels(layout::ClientHoehe));
    setFont(labelFont(devicePixelRatioF()));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Spielbrett"));

    // The red ground and the controls that never move form a layer of their own, below the
    // tiles. Each move of a tile makes Qt work out again which parts of the board its
    // children cover: the layer covers all of it, so that is one rectangle and the tiles,
    // while what the layer's own many controls cover stays worked out. A drag costs far less.
    auto* unten = new QWidget(this);
    unten->setGeometry(rect());
    fillBackground(unten, Rot);

    for (int j = 0; j < layout::AtomAnzahl; ++j) {
        btome_[static_cast<std::size_t>(j)] = addLabel<QLabel>(
            unten, indexed("Btom", j), QAccessible::Cell,
            feldPixels(layout::slotLeft(j), layout::SlotTop), true, Qt::AlignCenter);
    }
    // Typed text lies over its slot in a label of its own: in the slot's label its pale ink
    // would colour the slot's border too, which Qt draws in the text's colour.
    getippt_ = addLabel<QLabel>(unten, QStringLiteral("Getippt"), QAccessible::NoRole, {}, false,
                                Qt::AlignCenter);
    getippt_->setAutoFillBackground(false);
    getippt_->setAttribute(Qt::WA_TransparentForMouseEvents);
    getippt_->hide();
    QPalette blass = getippt_->palette();
    blass.setColor(QPalette::WindowText, Blass);
    getippt_->setPalette(blass);
    // Bold: in the board's regular weight a typed comma at scale 1 is a pale mark of one pixel
    // by two, which reads as a point; bold it keeps the comma's tail.
    QFont fett = getippt_->font();
    fett.setBold(true);
    getippt_->setFont(fett);
    label1_ = addLabel<QLabel>(unten, QStringLiteral("Label1"), QAccessible::NoRole,
                               toPixels(layout::Label1), false, Qt::AlignLeft | Qt::AlignVCenter,
                               QStringLiteral("="));
    ergebnis_ = addLabel<TargetLabel>(unten, QStringLiteral("Ergebnis"), QAccessible::StaticText,
                                      toPixels(layout::Ergebnis), false,
                                      Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));

    formen_.push_back(
        addShape(unten, QStringLiteral("Line1"),
                 linePixels(layout::Line1X1, layout::Line1Y, layout::Line1X2, layout::Line1Y)));
    for (int k = 0; k < layout::MarkerAnzahl; ++k) {
        const float x = layout::markerX(k);
        line2_[static_cast<std::size_t>(k)] = addShape(
            unten, indexed("Line2", k, true), linePixels(x, layout::MarkerY1, x, layout::MarkerY2));
        formen_.push_back(line2_[static_cast<std::size_t>(k)]);
    }
    formen_.push_back(addShape(unten, indexed("Shape1", 0, true), toPixels(layout::Shape1Links)));
    formen_.push_back(addShape(unten, indexed("Shape1", 1, true), toPixels(layout::Shape1Rechts)));
    // Above the slots and the rack, below every tile, in a layer of its own: shown, moved or
    // hidden within the lower layer, it would make Qt work out again what all of that
    // layer's controls cover, and a drop would cost half as much again.
    landung_ = new LandingMark(this);

    // The tiles lie above everything.
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        auto* atom = addLabel<TileLabel>(this, indexed("Atom", i), QAccessible::Button,
                                         feldPixels(layout::atomLeft(i), layout::AtomTop), true,
                                         Qt::AlignCenter, QStringLiteral("("));
        // Moves are reported also while no button is held, as the game's events expect.
        atom->setMouseTracking(true);
        atom->installEventFilter(this);
        atome_[static_cast<std::size_t>(i)] = atom;
    }
    fokusRahmen_ = new FocusFrame(atome_[0]);
    applyInks();
}

// The system's text colour wherever it stands out on the fill it is drawn on, and the dark
// ink where it does not, as under a dark scheme on the green tiles, the white slots and the
// red board: 4.5:1 for text, 3:1 for borders and lines.
void BoardWidget::applyInks() {
    const QColor system = palette().color(QPalette::Active, QPalette::WindowText);
    for (MouseLabel* atom : atome_) {
        const QColor ink = inkOn(system, Gruen, TextKontrast);
        setColours(atom, Gruen, ink, fadedOnGreen(ink));
    }
    for (QLabel* slot : btome_) {
        setColours(slot, Weiss, inkOn(system, Weiss, RandKontrast));
    }
    // The target stays legible while it does not take clicks.
    setColours(label1_, Rot, inkOn(system, Rot, TextKontrast));
    setColours(ergebnis_, Rot, inkOn(system, Rot, TextKontrast));
    for (QWidget* form : formen_) {
        fillBackground(form, inkOn(system, Rot, RandKontrast));
    }
}

void BoardWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyInks();
    }
}

void BoardWidget::showFocusFrame(QWidget* control) {
    fokusRahmen_->moveTo(control, control == ergebnis_);
}

void BoardWidget::flashFocusFrame() {
    fokusRahmen_->flash();
}

void BoardWidget::showTyped(int j, const QString& text) {
    getippt_->setText(text);
    getippt_->setGeometry(btom(j)->geometry());
    getippt_->setVisible(!text.isEmpty());
}

QWidget* BoardWidget::focusFrameControl() const {
    return fokusRahmen_->control();
}

void BoardWidget::showLanding(const QRect& pixels) {
    const bool aufFeld = std::ranges::any_of(
        btome_, [&pixels](const QLabel* slot) { return slot->geometry() == pixels; });
    landung_->setGround(aufFeld ? Weiss : Rot);
    landung_->setGeometry(pixels);
    landung_->show();
}

void BoardWidget::hideLanding() {
    // After a drop the tile lies exactly on the mark and shows in its place, so hiding the
    // mark changes no pixel: with its updates off, Qt then repaints nothing for it. A drop
    // would otherwise paint the tile twice, once moved into place and once for the mark.
    const QRect ort = landung_->geometry();
    const bool verdeckt = std::ranges::any_of(atome_, [&ort](const MouseLabel* atom) {
        return atom->isVisible() && atom->geometry() == ort;
    });
    landung_->setUpdatesEnabled(!verdeckt);
    landung_->hide();
    landung_->setUpdatesEnabled(true);
}

// A tile that moves past the top edge shows over the menu bar.
bool BoardWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move) {
        auto* tile = static_cast<QWidget*>(watched);
        if (ueber_ == nullptr && tile->y() < 0) {
            ueber_ = new TileAboveBoard(window());
        }
        if (ueber_ != nullptr) {
            ueber_->follow(tile);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    // Keys with Ctrl, Alt or Meta belong to the window's shortcuts.
    if ((event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (const std::optional<Taste> taste = gameKey(event->key())) {
        emit keyPressed(*taste);
    } else if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        emit textTyped(event->text());
    } else {
        QWidget::keyPressEvent(event);
    }
}

void BoardWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit focusEntered();
}

bool BoardWidget::focusNextPrevChild(bool) {
    return false; // Tab is a key of the game
}

} // namespace quirlex::ui
