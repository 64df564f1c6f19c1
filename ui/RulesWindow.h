// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QDialog;
class QWidget;

namespace quirlex::ui {

// The rules of the game, "Spielregeln", in a window of their own beside the game: the text
// of docs/Spielregeln.md, which README's "So wird gespielt" holds too. It scrolls, the
// keyboard moves a caret through it for screen readers, and Esc or "Schließen" closes it.
// One window per `owner`: a second call brings the open one to the front.
QDialog* showRules(QWidget& owner);

} // namespace quirlex::ui
