// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Application.h"

#include "record/JournalFile.h"
#include "ui/AccessibleControl.h"

#include <utility>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QResource>
#include <QTranslator>

namespace quirlex::ui {
namespace {

// The icon in the sizes rendered at build time, as raw premultiplied RGBA pixels.
QIcon programIcon() {
    QIcon icon;
    for (const int size : {QUIRLEX_ICON_SIZES}) {
        const QByteArray pixels =
            QResource(QStringLiteral(":/icons/quirlex-%1.rgba").arg(size)).uncompressedData();
        const QImage view(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                          QImage::Format_RGBA8888_Premultiplied);
        // The view only borrows the resource's buffer, which goes at the end of this pass,
        // and a pixmap made from it may keep borrowing: the pixmap gets a copy of its own,
        // in the machine's own pixel format.
        icon.addPixmap(
            QPixmap::fromImage(view.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    }
    return icon;
}

void setNames() {
    // Together they name the settings file: Quirlex/Quirlex.conf in the configuration
    // location.
    QCoreApplication::setOrganizationName(QStringLiteral("Quirlex"));
    QCoreApplication::setApplicationName(QStringLiteral("Quirlex"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUIRLEX_VERSION));
}

void installQtTexts() {
    // The interface is German whatever the locale, so Qt's own texts are too. Without the
    // translation package Qt keeps its English texts.
    auto* qtTexte = new QTranslator(QCoreApplication::instance());
    if (qtTexte->load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexte);
    }
}

} // namespace

void setUpAfterFirstFrame() {
    static bool done = false;
    if (std::exchange(done, true)) {
        return;
    }
    installQtTexts();
    // Qt hands a new icon on to the windows already shown.
    QApplication::setWindowIcon(programIcon());
}

void setUpCoreApplication(QCoreApplication&) {
    setNames();
    installQtTexts();
}

void setUpApplication(QApplication&) {
    ignoreFileSizeSignal();
    setNames();
    // Ties the windows to the installed desktop entry (Wayland's app id, for one).
    QApplication::setDesktopFileName(QStringLiteral(QUIRLEX_APP_ID));
    installAccessibleControls();
}

} // namespace quirlex::ui
