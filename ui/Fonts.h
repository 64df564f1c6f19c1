#pragma once

#include <QFont>

namespace quirlex::ui {

// The board's labels: "Comic Sans MS", 12 points, regular, for a screen of the given
// device pixel ratio.
QFont labelFont(qreal devicePixelRatio);

// Comic Sans MS is rarely installed outside Windows; Comic Neue was drawn after it and
// takes its place. Where neither exists, Qt falls back to its default font.
void registerFontSubstitutes();

} // namespace quirlex::ui
