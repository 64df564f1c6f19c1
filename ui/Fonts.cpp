// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Fonts.h"

#include <QFontMetricsF>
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

bool isLoneOperator(std::string_view caption) {
    return caption.size() == 1 &&
           std::string_view("+-*").find(caption[0]) != std::string_view::npos;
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
    // Below two device pixels per pixel the thin strokes of "-", "+" and "*" fall across two
    // rows at half the text colour. Hinted in full and drawn without antialiasing they
    // cover whole pixels in the full colour and look as firm as the digits; on denser
    // screens the strokes are thick enough, and antialiased text looks smoother there.
    if (devicePixelRatio < 2) {
        strategy = QFont::StyleStrategy(strategy | QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);
    }
    font.setStyleStrategy(strategy);
    return font;
}

QFont captionFont(const QFont& board, std::string_view caption) {
    if (!isLoneOperator(caption)) {
        return board;
    }
    // The operators of most fonts are small and sit high; half as large again and bold, they
    // stand as firm as a digit and still keep inside the tile.
    QFont font = board;
    font.setPointSizeF(board.pointSizeF() * 1.5);
    font.setBold(true);
    return font;
}

QString operatorSign(const QFont& font, const QString& caption) {
    if (!isLoneOperator(caption.toStdString())) {
        return {};
    }
    const QFontMetricsF metrics(font);
    const auto ifInFont = [&metrics, &caption](char32_t sign) {
        return metrics.inFontUcs4(sign) ? QString::fromUcs4(&sign, 1) : caption;
    };
    switch (caption.front().unicode()) {
    case u'-':
        return ifInFont(U'\u2212');
    case u'*':
        return ifInFont(U'\u2217');
    default:
        return caption;
    }
}

} // namespace quirlex::ui
