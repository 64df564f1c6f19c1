// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include <QFont>

namespace quirlex::ui {

// The board's labels: "Comic Sans MS" (or Comic Neue where it is missing), 12 points,
// regular, for a screen of the given device pixel ratio. Needs the application object.
QFont labelFont(qreal devicePixelRatio);

// The font of a tile that shows `caption`: the board's, and for a lone operator a larger
// one, so that "+", "-" and "*" read at a glance beside the digits.
QFont captionFont(const QFont& board, std::string_view caption);

} // namespace quirlex::ui
