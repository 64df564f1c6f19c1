// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"
#include "record/JournalFile.h"
#include "ui/SolutionsDialog.h"
#include "ui/StatisticsDialog.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace quirlex::test {
namespace {

constexpr std::array<int, 11> Loesung{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Answers each modal window that opens with the next scripted step, the way a player does:
// by a click on the button of that caption. A window without a step fails the test and is
// closed.
class Dialoge : public QObject {
public:
    using Schritt = std::function<void(QWidget&)>;
    Dialoge() {
        connect(&timer_, &QTimer::timeout, this, &Dialoge::poll);
        timer_.start(5);
    }
    void dann(Schritt schritt) { schritte_.push_back(std::move(schritt)); }
    std::size_t offen() const noexcept { return schritte_.size(); }

    static void klicke(QWidget& fenster, const QString& beschriftung) {
        for (QAbstractButton* knopf : fenster.findChildren<QAbstractButton*>()) {
            if (knopf->text() == beschriftung) {
                QTest::mouseClick(knopf, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no button " << beschriftung.toStdString();
        fenster.close();
    }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == zuletzt_) {
            return;
        }
        zuletzt_ = modal;
        if (schritte_.empty()) {
            ADD_FAILURE() << "an unexpected window: " << modal->windowTitle().toStdString();
            modal->close();
            return;
        }
        const Schritt schritt = std::move(schritte_.front());
        schritte_.pop_front();
        schritt(*modal);
    }

    QTimer timer_;
    std::deque<Schritt> schritte_;
    QPointer<QWidget> zuletzt_;
};

// A step for a message box: its text is checked, then it is answered with `knopf`.
Dialoge::Schritt meldung(QString text, QString knopf = QStringLiteral("OK")) {
    return [text, knopf](QWidget& fenster) {
        auto* box = qobject_cast<QMessageBox*>(&fenster);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), text);
        Dialoge::klicke(fenster, knopf);
    };
}

// What a screen reader reads of the statistics dialog, one line each: every row of its
// lists of figures as it comes to it, the chart, and what it reads as the dialog opens.
QString vorgelesen(QWidget& dialog) {
    QStringList zeilen;
    for (QListView* liste : dialog.findChildren<QListView*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(liste);
        for (int z = 0; z < a->childCount(); ++z) {
            zeilen << a->child(z)->text(QAccessible::Name);
        }
    }
    for (QWidget* kind : dialog.findChildren<QWidget*>()) {
        if (kind->accessibleName() == "Balkendiagramm") {
            zeilen << kind->accessibleDescription();
        }
    }
    zeilen << QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Description);
    return zeilen.join('\n');
}

// A step for the statistics dialog: what a screen reader reads of it, then `knopf`.
Dialoge::Schritt statistik(QStringList* gelesen, QString knopf = QStringLiteral("Schließen")) {
    return [gelesen, knopf](QWidget& fenster) {
        ASSERT_NE(dynamic_cast<ui::StatisticsDialog*>(&fenster), nullptr);
        EXPECT_EQ(fenster.windowTitle(), "Statistik");
        gelesen->push_back(vorgelesen(fenster));
        Dialoge::klicke(fenster, knopf);
    };
}

const QString Gratulation = QStringLiteral("Gratulation! Du hast das Rätsel gelöst!");

class WindowJournal : public WindowFixture {
protected:
    void SetUp() override {
        // Each case starts with no journal, also when the cases share one process.
        std::filesystem::remove_all(ui::journalPath().value().parent_path());
        WindowFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window_->journalRead(); }, 10'000));
    }

    // Solves the first game with one test.
    void loese() {
        placeRow(Loesung);
        dialoge.dann(meldung(Gratulation));
        click(ergebnis());
        ASSERT_EQ(dialoge.offen(), 0U);
    }

    Dialoge dialoge;
};

TEST_F(WindowJournal, AnEndedGameIsAppendedToTheJournal) {
    loese();
    std::size_t spiele = 0;
    const ui::JournalFile journal(ui::journalPath().value());
    const ui::JournalFile::Gelesen gelesen = journal.read([&](const Spielbericht& bericht) {
        ++spiele;
        EXPECT_EQ(bericht.ausgang, Ausgang::Geloest);
        EXPECT_EQ(bericht.tests, 1);
    });
    EXPECT_EQ(spiele, 1U);
    EXPECT_EQ(gelesen.uebersprungen, 0U);
}

TEST_F(WindowJournal, TheStatisticsReadTheirFiguresAndTheChartAsText) {
    loese();
    QStringList gelesen;
    dialoge.dann(statistik(&gelesen));
    action("MStatistik")->trigger();
    ASSERT_EQ(gelesen.size(), 1);
    const QStringList zeilen = gelesen[0].split('\n');
    for (const char* zeile :
         {"Spiele: 1", "Gelöst: 1, 100 Prozent", "Aktuelle Serie: 1", "Mit Tipp gelöst: 0",
          "Median mit Tipp: keine",
          "1. Versuch: 1, 2. Versuch: 0, 3. Versuch: 0, Lösung gezeigt: 0", "Gespielte Tage: 0"}) {
        EXPECT_TRUE(zeilen.contains(QString::fromUtf8(zeile))) << zeile;
    }
}

// Tab reaches both lists of figures, the chart and both buttons, and the arrows walk a
// list figure by figure, each read on its own; Return closes the dialog, also from a list,
// and resets nothing.
TEST_F(WindowJournal, TheStatisticsWorkByKeys) {
    loese();
    QStringList erreicht;
    QStringList figuren;
    dialoge.dann([&](QWidget& fenster) {
        // The keys go to the dialog once it is active; whatever fails, it closes at the end.
        const auto schliessen = qScopeGuard([&fenster] { fenster.close(); });
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        for (int n = 0; n < 5; ++n) {
            QWidget* fokus = fenster.focusWidget();
            ASSERT_NE(fokus, nullptr);
            erreicht << (fokus->accessibleName().isEmpty()
                             ? qobject_cast<QAbstractButton*>(fokus)->text()
                             : fokus->accessibleName());
            if (auto* liste = qobject_cast<QListView*>(fokus); liste != nullptr) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(liste);
                figuren << a->child(liste->currentIndex().row())->text(QAccessible::Name);
                QTest::keyClick(liste, Qt::Key_Down);
                figuren << a->child(liste->currentIndex().row())->text(QAccessible::Name);
            }
            QTest::keyClick(fokus, Qt::Key_Tab);
        }
        while (qobject_cast<QListView*>(fenster.focusWidget()) == nullptr) {
            QTest::keyClick(fenster.focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(fenster.focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(fenster.isVisible());
    });
    action("MStatistik")->trigger();
    ASSERT_EQ(dialoge.offen(), 0U);
    erreicht.sort();
    EXPECT_EQ(erreicht, (QStringList{"Alle Spiele", "Balkendiagramm", "Schließen", "Tagesrätsel",
                                     "Zurücksetzen"}));
    figuren.sort();
    EXPECT_EQ(figuren, (QStringList{"Gelöst: 1, 100 Prozent", "Gelöste Tage: 0",
                                    "Gespielte Tage: 0", "Spiele: 1"}));
    EXPECT_TRUE(std::filesystem::exists(ui::journalPath().value()));
}

// After the question of "Zurücksetzen", whatever the answer, the dialog opens again with
// the focus on that button.
TEST_F(WindowJournal, AfterTheQuestionTheFocusIsBackOnZuruecksetzen) {
    loese();
    const QString frage = QStringLiteral("Soll die Statistik wirklich zurückgesetzt werden? Die "
                                         "bisherigen Spiele bleiben in einer umbenannten Datei "
                                         "erhalten.");
    QStringList fokus;
    const auto merke = [&fokus](QString knopf) {
        return [&fokus, knopf](QWidget& fenster) {
            auto* taste = qobject_cast<QAbstractButton*>(fenster.focusWidget());
            fokus << (taste != nullptr ? taste->text() : QStringLiteral("kein Knopf"));
            Dialoge::klicke(fenster, knopf);
        };
    };
    dialoge.dann(merke(QStringLiteral("Zurücksetzen")));
    dialoge.dann(meldung(frage, QStringLiteral("Nein")));
    dialoge.dann(merke(QStringLiteral("Zurücksetzen")));
    dialoge.dann(meldung(frage, QStringLiteral("Ja")));
    dialoge.dann(merke(QStringLiteral("Schließen")));
    action("MStatistik")->trigger();
    ASSERT_EQ(dialoge.offen(), 0U);
    EXPECT_EQ(fokus, (QStringList{"Schließen", "Zurücksetzen", "Zurücksetzen"}));
}

TEST_F(WindowJournal, ResettingAsksAndThenMovesTheJournalAside) {
    loese();
    QStringList gelesen;
    const QString frage = QStringLiteral("Soll die Statistik wirklich zurückgesetzt werden? Die "
                                         "bisherigen Spiele bleiben in einer umbenannten Datei "
                                         "erhalten.");
    dialoge.dann(statistik(&gelesen, QStringLiteral("Zurücksetzen")));
    dialoge.dann(meldung(frage, QStringLiteral("Nein")));
    dialoge.dann(statistik(&gelesen, QStringLiteral("Zurücksetzen")));
    dialoge.dann(meldung(frage, QStringLiteral("Ja")));
    // A second reset right after the first has nothing to move and succeeds quietly: a
    // fault once said that the statistics could not be reset.
    dialoge.dann(statistik(&gelesen, QStringLiteral("Zurücksetzen")));
    dialoge.dann(meldung(frage, QStringLiteral("Ja")));
    dialoge.dann(statistik(&gelesen));
    action("MStatistik")->trigger();
    ASSERT_EQ(dialoge.offen(), 0U);
    ASSERT_EQ(gelesen.size(), 4);
    EXPECT_TRUE(gelesen[1].split('\n').contains("Spiele: 1"));
    EXPECT_TRUE(gelesen[2].split('\n').contains("Spiele: 0"));
    EXPECT_TRUE(gelesen[3].split('\n').contains("Spiele: 0"));
    std::filesystem::path beiseite = ui::journalPath().value();
    beiseite += ".1";
    EXPECT_FALSE(std::filesystem::exists(ui::journalPath().value()));
    EXPECT_GT(std::filesystem::file_size(beiseite), 0U);
    std::filesystem::path zweites = ui::journalPath().value();
    zweites += ".2";
    EXPECT_FALSE(std::filesystem::exists(zweites));
}

// Each row is read in the board's words with its mark; Return closes the list.
TEST_F(WindowJournal, TheSolutionsAreAListThatAScreenReaderReadsRowByRow) {
    EXPECT_FALSE(action("MLoesungen")->isEnabled());
    loese();
    ASSERT_TRUE(action("MLoesungen")->isEnabled());
    QStringList zeilen;
    QStringList gelesen;
    QString titel;
    QString aktuell;
    bool offen = true;
    dialoge.dann([&](QWidget& fenster) {
        const auto schliessen = qScopeGuard([&fenster] { fenster.close(); });
        auto* dialog = dynamic_cast<ui::SolutionsDialog*>(&fenster);
        ASSERT_NE(dialog, nullptr);
        titel = dialog->windowTitle();
        QAbstractItemModel* modell = dialog->list()->model();
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(dialog->list());
        ASSERT_NE(liste, nullptr);
        // The list's children are its rows, each read by its words.
        ASSERT_EQ(liste->childCount(), modell->rowCount());
        for (int z = 0; z < modell->rowCount(); ++z) {
            zeilen << modell->index(z, 0).data().toString();
            gelesen << liste->child(z)->text(QAccessible::Name);
        }
        aktuell = liste->child(dialog->list()->currentIndex().row())->text(QAccessible::Name);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        QTest::keyClick(dialog->list(), Qt::Key_Return);
        offen = fenster.isVisible();
    });
    action("MLoesungen")->trigger();
    ASSERT_EQ(dialoge.offen(), 0U);
    EXPECT_EQ(titel, QStringLiteral("%1 Lösungen").arg(zeilen.size()));
    EXPECT_TRUE(zeilen.contains("( 2 + 3 ) * ( 4 - 1 )   (Term des Rätsels, deine Lösung)"));
    EXPECT_TRUE(zeilen.contains("( 3 + 2 ) * ( 4 - 1 )"));
    const QString raetsel = QStringLiteral("Klammer auf 2 plus 3 Klammer zu mal Klammer auf 4 "
                                           "minus 1 Klammer zu, Term des Rätsels, deine Lösung");
    EXPECT_EQ(aktuell, raetsel) << "the list opens on the player's row";
    EXPECT_TRUE(gelesen.contains(raetsel));
    EXPECT_TRUE(
        gelesen.contains("Klammer auf 3 plus 2 Klammer zu mal Klammer auf 4 minus 1 Klammer zu"));
    EXPECT_FALSE(offen) << "Return closes the list";
}

// A journal with lines that cannot be read: the game starts, the statistics count the
// others and say that some are missing.
class WindowBrokenJournal : public WindowJournal {
protected:
    void SetUp() override {
        std::filesystem::remove_all(ui::journalPath().value().parent_path());
        std::filesystem::create_directories(ui::journalPath().value().parent_path());
        std::ofstream(ui::journalPath().value(), std::ios::binary)
            << std::string(100, '\0') << "\nMüll\n";
        WindowFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window_->journalRead(); }, 10'000));
    }
};

TEST_F(WindowBrokenJournal, TheGamePlaysOnAndTheStatisticsSayWhatIsMissing) {
    loese();
    QStringList gelesen;
    dialoge.dann(statistik(&gelesen));
    action("MStatistik")->trigger();
    ASSERT_EQ(gelesen.size(), 1);
    EXPECT_TRUE(gelesen[0].split('\n').contains("Spiele: 1"));
    EXPECT_TRUE(gelesen[0].contains("2 Zeilen in "));
}

// A directory in the journal's place: nothing can be read or written there, yet the game
// plays, counts its games in memory and says so.
class WindowJournalInTheWay : public WindowJournal {
protected:
    void SetUp() override {
        std::filesystem::remove_all(ui::journalPath().value().parent_path());
        std::filesystem::create_directories(ui::journalPath().value());
        WindowFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window_->journalRead(); }, 10'000));
    }
};

TEST_F(WindowJournalInTheWay, TheGamePlaysOnAndTheStatisticsSaySo) {
    loese();
    QStringList gelesen;
    dialoge.dann(statistik(&gelesen));
    action("MStatistik")->trigger();
    ASSERT_EQ(gelesen.size(), 1);
    EXPECT_TRUE(gelesen[0].split('\n').contains("Spiele: 1"));
    EXPECT_TRUE(gelesen[0].contains("konnte nicht gelesen werden")) << gelesen[0].toStdString();
    EXPECT_TRUE(gelesen[0].contains("konnten nicht in")) << gelesen[0].toStdString();
    EXPECT_TRUE(std::filesystem::is_directory(ui::journalPath().value()));
}

// A journal of 16 GB, sparse, as a hostile or broken disk may leave: the window came at
// once, but the first "Statistik" froze it for seconds while it waited for the reading,
// and quitting waited as long. Now the dialog opens at once with this run's games and says
// that the rest is still being read; closing the window stops the reading.
class WindowHugeJournal : public WindowJournal {
protected:
    void SetUp() override {
        const std::filesystem::path pfad = ui::journalPath().value();
        std::filesystem::remove_all(pfad.parent_path());
        std::filesystem::create_directories(pfad.parent_path());
        std::ofstream(pfad, std::ios::binary) << "\n";
        std::filesystem::resize_file(pfad, std::uintmax_t{16} << 30);
        WindowFixture::SetUp();
    }
    void TearDown() override {
        window_.reset();
        std::filesystem::remove_all(ui::journalPath().value().parent_path());
    }
};

TEST_F(WindowHugeJournal, StatistikOpensWhileTheJournalIsReadAndClosingStopsIt) {
    ASSERT_FALSE(window_->journalRead());
    loese();
    EXPECT_FALSE(action("MErgebnis")->isEnabled());
    QStringList gelesen;
    dialoge.dann(statistik(&gelesen));
    action("MStatistik")->trigger();
    ASSERT_EQ(gelesen.size(), 1);
    EXPECT_TRUE(gelesen[0].split('\n').contains("Spiele: 1")) << gelesen[0].toStdString();
    EXPECT_TRUE(gelesen[0].contains("werden noch aus")) << gelesen[0].toStdString();
    window_.reset(); // ends before the reading would: the test's timeout says so
}

} // namespace
} // namespace quirlex::test
