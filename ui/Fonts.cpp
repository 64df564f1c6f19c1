// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Fonts.h"

#include <QStringList>

namespace quirlex::ui {
namespace {

// The labels are meant in Comic Sans MS, which is rarely installed outside Windows; Comic
// Neue, drawn after it, comes with the game's package and is named first: Qt takes the first
// family of the list that it has, and one that it lacks costs it a search of fallback fonts
// at start-up, as asking the font database which one is there would. Comic Sans MS serves
// where Comic Neue is missing, and Qt's default font where both are.
const QStringList& labelFamilies() {
    static const QStringList families{QStringLiteral("Comic Neue"),
                                      QStringLiteral("Comic Sans MS")};
    return families;
}

} // namespace

QFont labelFont(qreal devicePixelRatio) {
    QFont font;
    font.setFamilies(labelFamilies());
    font.setPointSize(12);
    font.setStyleHint(QFont::SansSerif);
    // The labels show only digits, signs, commas and brackets, which every font has and
    // none needs shaped: without merging, Qt need not work out a list of fallback fonts, a
    // good part of start-up, and without shaping each repaint of a tile during a drag
    // lays out its text faster.
    QFont::StyleStrategy strategy =
        QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping);
    // Below two device pixels per pixel the thin strokes of the labels, as the minus of
    // "(-3)" or a comma, fall across two rows at half the text colour. Hinted in full and
    // drawn without antialiasing they cover whole pixels in the full colour and look as firm
    // as the digits; on denser screens the strokes are thick enough, and antialiased text
    // looks smoother there.
    if (devicePixelRatio < 2) {
        strategy = QFont::StyleStrategy(strategy | QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);
    }
    font.setStyleStrategy(strategy);
    return font;
}

} // namespace quirlex::ui
