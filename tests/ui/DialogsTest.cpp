// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Dialogs.h"

#include "ModalAnswerer.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace quirlex::test {
namespace {

using Action = ModalAnswerer::Action;

TEST(MessageBoxDialog, ShowsTextAndTitleWithOneOkButtonAndNoIcon) {
    struct Fall {
        QString titel;
        QString erwarteterTitel;
    };
    const Fall faelle[]{
        {"Quirlex", "Quirlex"}, {"Anderer Titel", "Anderer Titel"}, {"", "Quirlex"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.titel.toStdString());
        ModalAnswerer answerer;
        // "<b>" stays as typed: the box shows plain text.
        ui::showMessage(nullptr, QStringLiteral("Größe <b>ändern</b>"), fall.titel);
        ASSERT_EQ(answerer.boxes().size(), 1u);
        const ModalAnswerer::Box& box = answerer.boxes().front();
        EXPECT_EQ(box.text, "Größe <b>ändern</b>");
        EXPECT_EQ(box.title, fall.erwarteterTitel);
        EXPECT_EQ(box.buttons, QStringList{"OK"});
        EXPECT_FALSE(box.icon);
        EXPECT_EQ(box.spoken, "Größe <b>ändern</b>") << "read as shown";
    }
}

// A fault once: boxes broke lines between a number and its word, "Serie: 1 / Tag", "Noch 2 /
// Versuche.". The spaces beside a number are no-break spaces; the others may break.
TEST(MessageBoxDialog, KeepsNumbersOnOneLineWithTheirWords) {
    struct Fall {
        QString text;
        QString gezeigt; // "~" for a no-break space
    };
    const Fall faelle[]{
        {"Der Term hat den Wert 17. Noch 2 Versuche.",
         "Der Term hat den Wert~17.~Noch~2~Versuche."},
        {"gelöst im 2. Versuch, ohne Tipp. Serie: 1 Tag",
         "gelöst im~2.~Versuch, ohne Tipp. Serie:~1~Tag"},
        {"Der Wert ist -3,5 und nicht 4", "Der Wert ist~-3,5~und nicht~4"},
        {"Ein Zeichen ist falsch.", "Ein Zeichen ist falsch."},
        {"- 2", "-~2"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        ModalAnswerer answerer;
        ui::showMessage(nullptr, fall.text, {});
        ASSERT_EQ(answerer.boxes().size(), 1u);
        EXPECT_EQ(answerer.boxes().front().shown,
                  QString(fall.gezeigt).replace(QLatin1Char('~'), QChar::Nbsp));
        EXPECT_EQ(answerer.boxes().front().text, fall.text);
    }
}

// A code is spelled for the ear while the box shows it as it is.
TEST(MessageBoxDialog, AScreenReaderReadsTheTextForTheEar) {
    ModalAnswerer answerer;
    ui::showMessage(nullptr, QStringLiteral("Code: 00F3-NRHW"), QStringLiteral("Quirlex"),
                    QStringLiteral("Code: 0 0 F 3, N R H W."));
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes().front().text, "Code: 00F3-NRHW");
    EXPECT_EQ(answerer.boxes().front().spoken, "Code: 0 0 F 3, N R H W.");
}

// An empty answer is an answer: only "Abbrechen", Esc and the close button give none.
TEST(InputBoxDialog, ReturnsTheTextOnOkAndNothingWhenCancelled) {
    struct Fall {
        const char* was;
        ModalAnswerer::Answer antwort;
        // Keeps "OK with nothing typed" (an engaged optional holding an empty text) apart from "no
        // answer" (nullopt); the two never compare equal.
        std::optional<QString> ergebnis;
    };
    const Fall faelle[]{
        {"typed and OK", {Action::Ok, QStringLiteral("7,5")}, QStringLiteral("7,5")},
        {"umlauts", {Action::Ok, QStringLiteral("fünf")}, QStringLiteral("fünf")},
        {"emptied and OK", {Action::Ok, QString()}, QString()},
        {"Abbrechen", {Action::Cancel, {}}, std::nullopt},
        {"Esc", {Action::Escape, {}}, std::nullopt},
        {"closed", {Action::Close, {}}, std::nullopt},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        ModalAnswerer answerer;
        // Queued before the call, because askText does not return until the box has been answered.
        answerer.answer(fall.antwort);
        const std::optional<QString> antwort = ui::askText(
            nullptr, QStringLiteral("Wie groß?"), QStringLiteral("Quirlex"), QStringLiteral("10"));
        EXPECT_EQ(antwort, fall.ergebnis);
        ASSERT_EQ(answerer.boxes().size(), 1u);
        const ModalAnswerer::Box& box = answerer.boxes().front();
        EXPECT_TRUE(box.input);
        EXPECT_EQ(box.title, "Quirlex");
        EXPECT_EQ(box.text, "Wie groß?");
        EXPECT_EQ(box.defaultText, "10");
        EXPECT_EQ(box.buttons, (QStringList{"OK", "Abbrechen"}));
    }
}

// Qt's own texts, such as the context menu of the input box's entry field, are German too.
TEST(QtTexts, AreGerman) {
    QLineEdit entry;
    // The caller owns the menu that createStandardContextMenu returns, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(entry.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        // A caption may carry its shortcut after a tab and "&" before its mnemonic:
        // "&Rückgängig\tCtrl+Z" becomes "Rückgängig".
        texts << action->text().section('\t', 0, 0).remove('&');
    }
    EXPECT_TRUE(texts.contains("Rückgängig")) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains("Einfügen")) << texts.join(", ").toStdString();
}

} // namespace
} // namespace quirlex::test
