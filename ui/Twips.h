// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Layout.h"

#include <QPoint>
#include <QRect>
#include <QtGlobal>

// The board is laid out in twips; Qt places widgets in device-independent pixels. Every
// layout figure is a multiple of 15 twips, so the mapping is exact for the static controls.
namespace quirlex::ui {

inline int toPixels(float twips) {
    return qRound(twips / static_cast<float>(layout::TwipsProPixel));
}

inline float toTwips(qreal pixels) {
    return static_cast<float>(pixels * layout::TwipsProPixel);
}

inline QRect toPixels(const layout::Rechteck& r) {
    return {toPixels(r.left), toPixels(r.top), toPixels(r.breite), toPixels(r.hoehe)};
}

// A tile's or a slot's rectangle with its top left corner at (left, top).
inline QRect feldPixels(float left, float top) {
    return toPixels(layout::Rechteck{left, top, layout::FeldBreite, layout::FeldHoehe});
}

// A line one pixel wide from (x1, y1) to (x2, y2), both ends included; lines run only
// horizontally or vertically on this board.
inline QRect linePixels(float x1, float y1, float x2, float y2) {
    return QRect(QPoint(toPixels(x1), toPixels(y1)), QPoint(toPixels(x2), toPixels(y2)));
}

} // namespace quirlex::ui
