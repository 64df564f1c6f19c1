// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where everything stands on the board, in twips from the top left corner of the client
// area (15 twips to a device-independent pixel). The board model and the window both read
// their geometry from here.
namespace quirlex::layout {

inline constexpr int TwipsProPixel = 15;

inline constexpr float ClientBreite = 9690;
inline constexpr float ClientHoehe = 1665;

inline constexpr int AtomAnzahl = 11;   // tiles and slots
inline constexpr int MarkerAnzahl = 12; // rack markers Line2

// Tiles and slots share one size on a pitch of 720, so neighbouring borders coincide.
inline constexpr float Raster = 720;
inline constexpr float FeldBreite = 735;
inline constexpr float FeldHoehe = 495;

// Slot Btom(j)
inline constexpr float SlotLeft0 = 120;
inline constexpr float SlotTop = 240;
constexpr float slotLeft(int j) {
    return SlotLeft0 + Raster * static_cast<float>(j);
}

// Tile Atom(i) on the empty board; its home is derived from marker i at run time.
inline constexpr float AtomLeft0 = 840;
inline constexpr float AtomTop = 1080;
constexpr float atomLeft(int i) {
    return AtomLeft0 + Raster * static_cast<float>(i);
}

// Rack marker Line2(k): a vertical line from (X1, Y1) down to (X1, Y2).
inline constexpr float MarkerX0 = 840;
inline constexpr float MarkerY1 = 960;
inline constexpr float MarkerY2 = 1680;
constexpr float markerX(int k) {
    return MarkerX0 + Raster * static_cast<float>(k);
}

// A tile at home stands this far below its marker's upper end.
inline constexpr float HeimAbstand = 120;

// Line1 divides the slot row from the rack.
inline constexpr float Line1X1 = 0;
inline constexpr float Line1X2 = 9720;
inline constexpr float Line1Y = 960;

struct Rechteck {
    float left, top, breite, hoehe;
};

inline constexpr Rechteck Label1{8160, 240, 375, 495};
inline constexpr Rechteck Ergebnis{8640, 240, 1095, 495};
inline constexpr Rechteck Shape1Links{0, 960, 855, 735};
inline constexpr Rechteck Shape1Rechts{8760, 960, 975, 735};

} // namespace quirlex::layout
