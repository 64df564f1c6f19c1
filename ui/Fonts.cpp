#include "ui/Fonts.h"

namespace quirlex::ui {
namespace {

const QString LabelFamily = QStringLiteral("Comic Sans MS");

} // namespace

QFont labelFont() {
    QFont font(LabelFamily, 12, QFont::Normal, false);
    font.setStyleHint(QFont::SansSerif);
    // The labels show only digits, signs, commas and brackets, which every font has and
    // none needs shaped: without merging, Qt need not work out a list of fallback fonts, a
    // good part of start-up, and without shaping each repaint of a tile during a drag
    // lays out its text faster.
    // Drawn without antialiasing and hinted in full: the thin strokes of "-", "+" and "*"
    // then cover whole pixels in the full text colour instead of two rows at half of it,
    // and the operators look as firm as the digits.
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping | QFont::NoAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void registerFontSubstitutes() {
    QFont::insertSubstitution(LabelFamily, QStringLiteral("Comic Neue"));
}

} // namespace quirlex::ui
