// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace quirlex::ui {

// The board's labels: Comic Neue (or "Comic Sans MS" where it is missing), 12 points,
// regular, for a screen of the given device pixel ratio. Needs the application object.
QFont labelFont(qreal devicePixelRatio);

} // namespace quirlex::ui
