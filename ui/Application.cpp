#include "ui/Application.h"

#include "ui/Fonts.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace quirlex::ui {

void setUpApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Quirlex"));
    QApplication::setApplicationVersion(QStringLiteral(QUIRLEX_VERSION));
    // Ties the windows to the installed desktop entry (Wayland's app id, for one).
    QApplication::setDesktopFileName(QStringLiteral(QUIRLEX_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quirlex.svg")));
    registerFontSubstitutes();

    // The interface is German whatever the locale, so Qt's own texts are too. Without the
    // translation package Qt keeps its English texts.
    auto* qtTexte = new QTranslator(&app);
    if (qtTexte->load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(qtTexte);
    }
}

} // namespace quirlex::ui
