#include "ui/Fonts.h"

namespace quirlex::ui {
namespace {

const QString LabelFamily = QStringLiteral("Comic Sans MS");

} // namespace

QFont labelFont() {
    QFont font(LabelFamily, 12, QFont::Normal, false);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void registerFontSubstitutes() {
    QFont::insertSubstitution(LabelFamily, QStringLiteral("Comic Neue"));
}

} // namespace quirlex::ui
