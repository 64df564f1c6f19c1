// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace quirlex::test {
namespace {

// Answers Qt's modal boxes from inside their own event loops. A repeating timer looks for the
// active modal widget, sorts it by class, records what it shows and then clicks, types or closes.
// The record is written before the box is answered, because the answer ends the box. Scripted
// answers are taken from the front of a queue, so a test must queue them before the boxes open and
// in the order in which the boxes will come.
QStringList captions(const QList<QAbstractButton*>& buttons) {
    QStringList texts;
    for (const QAbstractButton* button : buttons) {
        texts << button->text();
    }
    return texts;
}

QAbstractButton* buttonCaptioned(const QList<QAbstractButton*>& buttons, const QString& text) {
    for (QAbstractButton* button : buttons) {
        if (button->text() == text) {
            return button;
        }
    }
    // clickOrClose takes the null as "close the box".
    return nullptr;
}

// A click with the left button, as the player makes it; a box without the button is
// closed instead, so that no test hangs.
void clickOrClose(QWidget& box, QAbstractButton* button) {
    if (button != nullptr) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        box.close();
    }
}

} // namespace

ModalAnswerer::ModalAnswerer() {
    // Polled: each box runs its own event loop, which fires the timer too.
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::poll);
    // The timer repeats every 5 ms, so a box that opens after another has closed is found by a
    // later tick.
    timer_.start(5);
}

QStringList ModalAnswerer::messages() const {
    QStringList texts;
    for (const Box& box : boxes_) {
        if (!box.input) {
            texts << box.text;
        }
    }
    return texts;
}

void ModalAnswerer::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    if (auto* message = qobject_cast<QMessageBox*>(modal)) {
        answerMessage(*message);
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        answerInput(*input);
    } else {
        // A modal widget of another class is closed without a record, so boxes() does not count
        // it.
        modal->close();
    }
}

void ModalAnswerer::answerMessage(QMessageBox& box) {
    const QList<QAbstractButton*> buttons = box.buttons();
    // The values follow the order of the fields in Box. A text held as "Noch", no-break space, "2"
    // is recorded with a plain space in `text` and unchanged in `shown`. A standard icon or a
    // pixmap of its own counts as an icon.
    boxes_.push_back({false,
                      box.windowTitle(),
                      QString(box.text()).replace(QChar::Nbsp, QLatin1Char(' ')),
                      box.text(),
                      {},
                      captions(buttons),
                      box.icon() != QMessageBox::NoIcon || !box.iconPixmap().isNull(),
                      QAccessible::queryAccessibleInterface(
                          box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                          ->text(QAccessible::Name)});
    clickOrClose(box, buttonCaptioned(buttons, QStringLiteral("OK")));
}

void ModalAnswerer::answerInput(QInputDialog& box) {
    const QList<QAbstractButton*> buttons = box.findChild<QDialogButtonBox*>()->buttons();
    boxes_.push_back({true,
                      box.windowTitle(),
                      box.labelText(),
                      box.labelText(),
                      box.textValue(),
                      captions(buttons),
                      false,
                      {}});
    if (answers_.empty()) {
        // Accepting the default ends the magnitude dialog's loop, which a close would not.
        ADD_FAILURE() << "an input box without a scripted answer: "
                      << box.labelText().toStdString();
        clickOrClose(box, buttonCaptioned(buttons, QStringLiteral("OK")));
        return;
    }
    // A copy, since pop_front destroys the element it is taken from.
    const Answer next = answers_.front();
    answers_.pop_front();
    switch (next.action) {
    case Action::Ok: {
        auto* entry = box.findChild<QLineEdit*>();
        // Emptying the field first makes the text replace the default: with "10" preset, an empty
        // answer gives "" and not "10".
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Backspace);
        // Typed character by character; QTest::keyClicks takes only ASCII.
        for (const QChar c : next.text) {
            // The character travels as the event's text, with no key code, so "fünf" is four
            // events.
            QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        clickOrClose(box, buttonCaptioned(buttons, QStringLiteral("OK")));
        break;
    }
    case Action::Cancel:
        clickOrClose(box, buttonCaptioned(buttons, QStringLiteral("Abbrechen")));
        break;
    case Action::Escape:
        // The entry does not use Esc itself, so the key passes on to the dialog, which rejects.
        QTest::keyClick(box.findChild<QLineEdit*>(), Qt::Key_Escape);
        break;
    case Action::Close:
        box.close();
        break;
    }
}

} // namespace quirlex::test
