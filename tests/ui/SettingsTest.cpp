// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Settings.h"

#include "ModalAnswerer.h"
#include "ScriptedRandomSource.h"
#include "game/Vorarbeiter.h"
#include "puzzle/Raetselcode.h"
#include "ui/PuzzleWindow.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTest>

namespace quirlex::test {
namespace {

// Each test process has a configuration location of its own (GuiTestMain.cpp); the
// window reads its settings from the file that QSettings names there.
QString settingsFile() {
    // Without arguments, QSettings builds the path from the organisation and application names set
    // on the application.
    return QSettings().fileName();
}

// Stands for one start of the program: building it opens a window, and leaving its scope ends that
// run. The random source is declared before the window because members are built in order of
// declaration and destroyed in reverse, so it outlives the window that was given it.
struct Fenster {
    Fenster() : window(zufall, Autor{"Quirlex", "quirlex@example.org"}) {}
    // Read from the running puzzle, not from the file, so it shows what the window made of the
    // stored values.
    Einstellungen einstellungen() const {
        return {window.puzzle().stand().MaxBetrag, window.puzzle().stand().Stellen};
    }
    void choose(const char* name) {
        QAction* item = window.findChild<QAction*>(QString::fromLatin1(name));
        // Leaves only choose(); the calling test runs on with the failure noted.
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }
    // "Maximum" with the answer, then "1".
    void chooseMaximumAndOnePlace(const QString& maximum) {
        // Has to exist before "MMax" is triggered, because that opens an input box which waits for
        // its answer.
        ModalAnswerer answerer;
        answerer.answer({ModalAnswerer::Action::Ok, maximum});
        choose("MMax");
        choose("M1");
    }
    ScriptedRandomSource zufall{20240611};
    ui::PuzzleWindow window;
};

TEST(Settings, TheFileIsTheDesktopsConfigurationFileOfQuirlex) {
    EXPECT_EQ(settingsFile(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Quirlex/Quirlex.conf"));
}

TEST(Settings, AFirstStartHasTheDefaults) {
    // Holds only while nothing in this process has saved settings yet.
    ASSERT_FALSE(QFileInfo::exists(settingsFile()));
    const Fenster fenster;
    EXPECT_EQ(fenster.einstellungen(), (Einstellungen{10, 0}));
}

TEST(Settings, SurviveARestartWhileTheCountersStartAgain) {
    {
        // The block ends the first run before the file is read and the second window opens.
        Fenster erstes;
        erstes.chooseMaximumAndOnePlace(QStringLiteral("2.5"));
        // 2.5 is exact in binary, so comparing floats for equality is sound here.
        EXPECT_EQ(erstes.einstellungen(), (Einstellungen{2.5f, 1}));
    }
    // Typed with a point, stored with a comma.
    EXPECT_EQ(QSettings(settingsFile(), QSettings::IniFormat).value("MaxBetrag"), "2,5");
    const Fenster zweites;
    EXPECT_EQ(zweites.einstellungen(), (Einstellungen{2.5f, 1}));
    EXPECT_EQ(zweites.window.windowTitle(), "Quirlex");
    EXPECT_EQ(zweites.window.puzzle().stand().Spiele, 0);
}

// Each value falls back by itself: "NaN" with "1" gives 10 and 1, while "3" with "7" keeps the 3
// and gives 0 places. An unusable value must not take its valid neighbour with it.
TEST(Settings, HostileValuesFallBackToTheirDefaults) {
    struct Fall {
        const char* was;
        QVariant maxBetrag;
        QVariant stellen;
        Einstellungen erwartet;
    } const faelle[] = {
        {"kept values", "7", "1", {7, 1}},
        {"NaN", "NaN", "1", {10, 1}},
        {"beyond the double range in exponent form", "1e999", "1", {10, 1}},
        {"a negative number", "-4", "0", {10, 0}},
        {"text", "viel", "wenig", {10, 0}},
        {"seven places", "3", "7", {3, 0}},
        {"a list", QStringList{"3", "4"}, QStringList{"1", "1"}, {10, 0}},
        {"written as numbers", 4, 1, {4, 1}},
        {"above the largest magnitude", "99", "1", {10, 1}},
        {"missing", QVariant(), QVariant(), {10, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        {
            // The block matters: QSettings writes its changes at the latest when it is destroyed,
            // so the file is complete before the window reads it.
            QSettings datei(settingsFile(), QSettings::IniFormat);
            // Removes what the previous row left, otherwise "missing" would find old values.
            datei.clear();
            // An invalid QVariant means that the key is not written at all.
            if (f.maxBetrag.isValid()) {
                datei.setValue("MaxBetrag", f.maxBetrag);
            }
            if (f.stellen.isValid()) {
                datei.setValue("Stellen", f.stellen);
            }
        }
        const Fenster fenster;
        EXPECT_EQ(fenster.einstellungen().MaxBetrag, f.erwartet.MaxBetrag);
        EXPECT_EQ(fenster.einstellungen().Stellen, f.erwartet.Stellen);
    }
}

// The class is kept by its name and marked in the menu at the next start; any other value
// in the file counts as "Beliebig".
TEST(Settings, TheClassSurvivesARestartAndAnUnknownOneIsBeliebig) {
    {
        Fenster erstes;
        erstes.choose("MSchwer");
    }
    EXPECT_EQ(QSettings(settingsFile(), QSettings::IniFormat).value("Schwierigkeit"), "Schwer");
    {
        const Fenster zweites;
        EXPECT_EQ(zweites.window.puzzle().stand().schwierigkeit, Schwierigkeit::Schwer);
        EXPECT_TRUE(zweites.window.findChild<QAction*>("MSchwer")->isChecked());
        // Checks that the mark has moved, not that a second one was added.
        EXPECT_FALSE(zweites.window.findChild<QAction*>("MBeliebig")->isChecked());
    }
    for (const QVariant& wert :
         {QVariant("schwer"), QVariant(3), QVariant(QStringList{"Schwer", "Leicht"})}) {
        SCOPED_TRACE(wert.toString().toStdString());
        // The temporary is destroyed at the end of the statement, which writes the value before
        // the window below opens.
        QSettings(settingsFile(), QSettings::IniFormat).setValue("Schwierigkeit", wert);
        const Fenster fenster;
        EXPECT_EQ(fenster.window.puzzle().stand().schwierigkeit, Schwierigkeit::Beliebig);
        EXPECT_TRUE(fenster.window.findChild<QAction*>("MBeliebig")->isChecked());
    }
}

// A window of a hard class leaves, as it closes, the next puzzle that its worker made ahead.
// The next window starts with it, and once its first frame is out the file holds it no more,
// so that no later start deals it again.
TEST(Settings, AHardClassLeavesTheNextStartItsFirstPuzzleOnce) {
    QSettings(settingsFile(), QSettings::IniFormat).setValue("Schwierigkeit", "Schwer");
    const auto zeigen = [](ui::PuzzleWindow& window) {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    };
    std::optional<GemerktesRaetsel> gemerkt;
    {
        Fenster erstes;
        ASSERT_TRUE(zeigen(erstes.window));
        // The worker works ahead once the first frame is out; the player pauses.
        Puzzle& puzzle = erstes.window.puzzle();
        const auto gemacht = [&puzzle] {
            puzzle.vorarbeiter()->abwarten();
            return puzzle.RaetselFuerDenNaechstenStart().has_value();
        };
        ASSERT_TRUE(QTest::qWaitFor(gemacht, 5000));
        erstes.window.close();
        gemerkt = ui::SettingsFile().readNextPuzzle();
    }
    ASSERT_TRUE(gemerkt);
    EXPECT_EQ(gemerkt->fuer, (Einstellungen{10, 0, Schwierigkeit::Schwer}));
    ASSERT_TRUE(RaetselcodeLesen(gemerkt->code).inhalt);

    Fenster zweites;
    EXPECT_EQ(zweites.window.puzzle().inhalt(), *RaetselcodeLesen(gemerkt->code).inhalt);
    EXPECT_TRUE(ui::SettingsFile().readNextPuzzle());
    ASSERT_TRUE(zeigen(zweites.window));
    EXPECT_TRUE(QTest::qWaitFor([] { return !ui::SettingsFile().readNextPuzzle(); }, 5000));
}

TEST(Settings, AFileOfGarbageGivesTheDefaults) {
    // QFile::open does not create folders, and this case may be the first to need this one.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile()).path()));
    QFile datei(settingsFile());
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // The length is given because the bytes contain zeros; without it the array would end at the
    // first one.
    datei.write(QByteArray("\xff\xfe[MaxBetrag\n=\x01\x02 Stellen=1,,,\"\n\0\0MaxBetrag", 40));
    datei.close();
    Fenster fenster;
    EXPECT_EQ(fenster.einstellungen().MaxBetrag, 10);
    fenster.choose("M1"); // and writing over it works
    EXPECT_EQ(fenster.einstellungen().Stellen, 1);
}

// Root may write anywhere, so a location is made unusable by a file where its folder
// would be.
TEST(Settings, AnUnusableLocationLeavesTheGameWorkingAndForgetful) {
    const QString ordner = QFileInfo(settingsFile()).path();
    {
        // Opening for writing creates an empty file under the folder's name. It needs a process in
        // which that folder does not exist yet; otherwise the open fails and the test stops here.
        QFile imWeg(ordner);
        ASSERT_TRUE(imWeg.open(QIODevice::WriteOnly));
    }
    {
        Fenster fenster;
        fenster.chooseMaximumAndOnePlace(QStringLiteral("4"));
        // The choices still take effect in the running game although they cannot be stored.
        EXPECT_EQ(fenster.einstellungen(), (Einstellungen{4, 1}));
        fenster.choose("MNeu");
        EXPECT_EQ(fenster.window.puzzle().stand().Stellen, 1);
    }
    // A new start finds nothing saved and so has the defaults again.
    const Fenster danach;
    EXPECT_EQ(danach.einstellungen(), (Einstellungen{10, 0}));
}

// The settings file is outside input like the journal: once a FIFO there blocked the start
// for good, and a file of 99 MB or a sparse one of 2 GB cost seconds or memory. None of
// them is opened; the game starts with the defaults, keeps changes for the run, says why
// when its window appears, and leaves the file as it was.
TEST(Settings, AFileThatIsNoSmallRegularFileIsNeverOpened) {
    const QString pfad = settingsFile();
    const QByteArray gross = "MaxBetrag=3\nStellen=1\n" + QByteArray(64 * 1024, '#');
    struct Fall {
        const char* was;
        std::function<bool()> anlegen;
        const char* grund; // in the note
    } const faelle[] = {
        {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0; },
         "keine gewöhnliche Datei"},
        {"a directory", [&] { return QDir().mkpath(pfad); }, "keine gewöhnliche Datei"},
        {"a file one byte over 64 KiB",
         [&] {
             QFile datei(pfad);
             return datei.open(QIODevice::WriteOnly) &&
                    datei.write(gross.left(64 * 1024 + 1)) == 64 * 1024 + 1;
         },
         "65537 Bytes zu groß"},
        {"a sparse file of 2 GB",
         [&] {
             QFile datei(pfad);
             return datei.open(QIODevice::WriteOnly) && datei.write("MaxBetrag=3\n") > 0 &&
                    datei.resize(qint64{2} << 30);
         },
         "zu groß"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        QFile::remove(pfad);
        QDir(pfad).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).path()));
        ASSERT_TRUE(f.anlegen());
        const QFileInfo vorher(pfad);
        {
            const ui::SettingsFile datei;
            EXPECT_TRUE(datei.note().contains(QString::fromUtf8(f.grund)))
                << datei.note().toStdString();
            EXPECT_TRUE(datei.note().contains(pfad));
        }
        {
            Fenster fenster;
            EXPECT_EQ(fenster.einstellungen(), (Einstellungen{10, 0}));
            fenster.choose("M1");
            EXPECT_EQ(fenster.einstellungen().Stellen, 1) << "kept for the run";
            ModalAnswerer answerer;
            fenster.window.show();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.messages().isEmpty(); }, 5000));
            EXPECT_EQ(answerer.messages()[0], ui::SettingsFile().note());
            QTest::qWait(50);
            EXPECT_EQ(answerer.messages().size(), 1);
        }
        const QFileInfo nachher(pfad);
        EXPECT_EQ(nachher.size(), vorher.size());
        EXPECT_EQ(nachher.lastModified(), vorher.lastModified());
        EXPECT_EQ(nachher.isFile(), vorher.isFile());
    }
    QFile::remove(pfad);
    QDir(pfad).removeRecursively();
}

// Settings that the menus can save and that once hung every later start: Maximum 0 with
// "Schwer" (no puzzle is ever Schwer when every number is 0). The window comes, with an
// easy puzzle, and says so once it is on the screen.
TEST(Settings, MaximumZeroWithSchwerStartsAndSaysSo) {
    {
        QSettings datei(settingsFile(), QSettings::IniFormat);
        datei.clear();
        datei.setValue("MaxBetrag", "0");
        datei.setValue("Schwierigkeit", "Schwer");
    }
    ModalAnswerer answerer;
    Fenster fenster;
    EXPECT_EQ(fenster.window.puzzle().stand().schwierigkeit, Schwierigkeit::Schwer);
    EXPECT_TRUE(answerer.messages().isEmpty()) << "no box before the window";
    fenster.window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.messages().isEmpty(); }, 5000));
    EXPECT_EQ(answerer.messages()[0],
              "Mit dem Maximum 0 und 0 Dezimalstellen fand Quirlex kein Rätsel der "
              "Schwierigkeit „Schwer“. Dieses Rätsel ist „Leicht“.");
    QSettings(settingsFile(), QSettings::IniFormat).clear();
}

} // namespace
} // namespace quirlex::test
