// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>

namespace quirlex::ui {
namespace {

// Comic Sans MS is rarely installed outside Windows; Comic Neue was drawn after it and takes
// its place. Named directly rather than as a substitute: a font asked for by a name that
// is not installed makes Qt work out a list of fallback fonts first, a good part of
// start-up. Where neither exists, Qt falls back to its default font.
QString labelFamily() {
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Comic Sans MS"))
                                      ? QStringLiteral("Comic Sans MS")
                                      : QStringLiteral("Comic Neue");
    return family;
}

bool isLoneOperator(std::string_view caption) {
    return caption.size() == 1 &&
           std::string_view("+-*").find(caption[0]) != std::string_view::npos;
}

} // namespace

QFont labelFont(qreal devicePixelRatio) {
    QFont font(labelFamily(), 12, QFont::Normal, false);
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
