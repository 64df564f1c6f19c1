// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/RulesWindow.h"

#include "ui/ScreenFit.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quirlex::ui {
namespace {

const QString Titel = QStringLiteral("Spielregeln");

QString rulesText() {
    QFile file(QStringLiteral(":/docs/Spielregeln.md"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {}; // built in, so it is there
    }
    return QString::fromUtf8(file.readAll());
}

QDialog* makeRulesWindow(QWidget& owner) {
    auto* window = new QDialog(&owner);
    window->setObjectName(Titel);
    window->setWindowTitle(Titel);
    window->setAccessibleName(Titel);

    auto* text = new QTextBrowser(window);
    text->setObjectName(QStringLiteral("Regeltext"));
    text->setAccessibleName(Titel);
    text->setOpenLinks(false);
    text->setMarkdown(rulesText());
    // A caret that the arrows move, so that a screen reader reads line by line.
    text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);

    // Return and Esc close the dialog as well, also from the text.
    auto* buttons = new QDialogButtonBox(window);
    QPushButton* schliessen =
        buttons->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    schliessen->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);
    // Closed, it hands the keys back to the game.
    QObject::connect(window, &QDialog::finished, &owner, [&owner] { owner.activateWindow(); });

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // About 70 characters a line and a screenful of text; the rest scrolls.
    const int zeichen = text->fontMetrics().averageCharWidth();
    window->resize(76 * zeichen, 36 * text->fontMetrics().lineSpacing());
    new ScreenFit(window, text);
    text->setFocus();
    return window;
}

} // namespace

QDialog* showRules(QWidget& owner) {
    auto* window = owner.findChild<QDialog*>(Titel, Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = makeRulesWindow(owner);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace quirlex::ui
