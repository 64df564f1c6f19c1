// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include <QFont>

namespace quirlex::ui {

// The board's labels: Comic Neue (or "Comic Sans MS" where it is missing), 12 points,
// regular, for a screen of the given device pixel ratio. Needs the application object.
QFont labelFont(qreal devicePixelRatio);

// The font of a tile that shows `caption`: the board's, and for a lone operator a larger
// one, so that "+", "-" and "*" read at a glance beside the digits.
QFont captionFont(const QFont& board, std::string_view caption);

// The sign that a tile drawn in `font` shows for `caption` where that is a lone operator:
// the minus sign (U+2212) and the asterisk operator (U+2217), which are drawn for
// arithmetic, where the font has them, else the caption itself. Empty for any other caption.
QString operatorSign(const QFont& font, const QString& caption);

} // namespace quirlex::ui
