// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QInputDialog;
class QMessageBox;

namespace quirlex::test {

// Answers the modal boxes that open while it lives, the way a player does: a message box
// by a click on its "OK" button, an input box by typing the next scripted answer and
// clicking a button, by pressing Esc or by closing it. It records what each box showed.
class ModalAnswerer : public QObject {
public:
    enum class Action { Ok, Cancel, Escape, Close };
    struct Answer {
        Action action;
        QString text; // replaces the default text before "OK"
    };
    struct Box {
        bool input = false;
        QString title;
        // The message, or the input box's prompt, as it reads: a no-break space as a space.
        QString text;
        QString shown; // the text exactly as the box holds it
        QString defaultText;
        QStringList buttons;
        bool icon = false;
        QString spoken; // what a screen reader reads of the message
    };

    ModalAnswerer();

    // For the next input box. An input box without one fails the test and is accepted.
    void answer(Answer answer) { answers_.push_back(std::move(answer)); }

    const std::vector<Box>& boxes() const noexcept { return boxes_; }
    // The texts of the message boxes, in order.
    QStringList messages() const;
    std::size_t answersLeft() const noexcept { return answers_.size(); }

private:
    void poll();
    void answerMessage(QMessageBox& box);
    void answerInput(QInputDialog& box);

    QTimer timer_;
    std::deque<Answer> answers_;
    std::vector<Box> boxes_;
};

} // namespace quirlex::test
