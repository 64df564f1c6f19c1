// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Dialogs.h"

#include "ui/CompositorSize.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace quirlex::ui {
namespace {

// Runs the modal boxes for a notice, a yes-or-no question and a line of text. Each is a local
// object whose exec() returns only when the user has closed it, and the answer is read from it
// before it goes out of scope. An empty title becomes ProgrammTitel in all of them.
QString titleOrDefault(const QString& title) {
    return title.isEmpty() ? ProgrammTitel : title;
}

// A number stays on one line with the words on either side, as in "Noch 2 Versuche.",
// "Serie: 5 Tage" or "im 2. Versuch": the spaces beside it become no-break spaces.
QString numbersBound(QString text) {
    const auto digit = [&text](qsizetype i) {
        return i >= 0 && i < text.size() && text.at(i).isDigit();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char(' ')) {
            continue;
        }
        const bool nachZahl = digit(i - 1) || (digit(i - 2) && text.at(i - 1) == QLatin1Char('.'));
        const bool vorZahl = digit(i + 1) || (digit(i + 2) && text.at(i + 1) == QLatin1Char('-'));
        if (nachZahl || vorZahl) {
            text[i] = QChar::Nbsp;
        }
    }
    return text;
}

// A box of plain text, with its buttons still to be added.
void setUpBox(QMessageBox& box, const QString& text, const QString& title, QMessageBox::Icon icon) {
    box.setWindowTitle(titleOrDefault(title));
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(numbersBound(text));
    keepLargestSizeOpen(box);
}

} // namespace

void showMessage(QWidget* parent, const QString& text, const QString& title,
                 const QString& vorgelesen) {
    QMessageBox box(parent);
    setUpBox(box, text, title, QMessageBox::NoIcon);
    // The text's label is what a screen reader reads of the box.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        label != nullptr && !vorgelesen.isEmpty()) {
        label->setAccessibleName(vorgelesen);
    }
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    box.exec();
}

bool askYesNo(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(parent);
    setUpBox(box, text, title, QMessageBox::Question);
    QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(nein);
    box.setEscapeButton(nein);
    box.exec();
    // Esc counts as a click on "Nein", so it yields false.
    return box.clickedButton() == ja;
}

std::optional<QString> askText(QWidget* parent, const QString& prompt, const QString& title,
                               const QString& defaultText) {
    QInputDialog box(parent);
    box.setWindowTitle(titleOrDefault(title));
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Abbrechen"));
    keepLargestSizeOpen(box);
    if (box.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return box.textValue();
}

} // namespace quirlex::ui
