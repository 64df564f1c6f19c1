// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

// The GUI tests run on Qt's offscreen platform at scale 1, whatever the desktop they are
// started from: an inherited platform theme can open native dialogs that the offscreen
// platform never shows, and a scale factor would change every pixel the tests look at.
// Cases that must hold on high-density screens as well run again at the scale given in
// QUIRLEX_TEST_SCALE.
// Each process keeps its settings and its journal of games in locations of its own, so
// that no case reads what another, or the player, left there.
int main(int argc, char* argv[]) {
    const QTemporaryDir konfiguration;
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toLocal8Bit());
    const QTemporaryDir daten;
    qputenv("XDG_DATA_HOME", daten.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    if (const QByteArray scale = qgetenv("QUIRLEX_TEST_SCALE"); !scale.isEmpty()) {
        qputenv("QT_SCALE_FACTOR", scale);
    } else {
        qunsetenv("QT_SCALE_FACTOR");
    }
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QApplication app(argc, argv);
    quirlex::ui::setUpApplication(app);
    // As in the game once its first frame is out, where most windows under test are not shown.
    quirlex::ui::setUpAfterFirstFrame();
    // The cases open and close windows one after the other in one process.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
