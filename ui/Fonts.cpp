#include "ui/Fonts.h"

namespace quirlex::ui {
namespace {

const QString LabelFamily = QStringLiteral("Comic Sans MS");

} // namespace

QFont labelFont() {
    QFont font(LabelFamily, 12, QFont::Normal, false);
    font.setStyleHint(QFont::SansSerif);
    // The labels show only digits, signs and brackets, which every font has: without
    // merging, Qt need not work out a list of fallback fonts, a good part of start-up.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void registerFontSubstitutes() {
    QFont::insertSubstitution(LabelFamily, QStringLiteral("Comic Neue"));
}

} // namespace quirlex::ui
