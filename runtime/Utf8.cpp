// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Utf8.h"

namespace quirlex {

// Splits UTF-8 text into characters and decodes them: the lead byte and the top bits of the bytes
// after it give the length, and codepunkt builds on that, checking the decoded value's range.
std::size_t zeichenLaenge(std::string_view text, std::size_t p) noexcept {
    const auto lead = static_cast<unsigned char>(text[p]);
    const std::size_t laenge = lead >= 0xF0 && lead <= 0xF4   ? 4
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                                                              : 1;
    // A sequence cut off by the text's end counts as one byte, which also keeps the loop below in
    // bounds.
    if (p + laenge > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < laenge; ++i) {
        if ((static_cast<unsigned char>(text[p + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return laenge;
}

std::optional<char32_t> codepunkt(std::string_view text, std::size_t p) noexcept {
    const std::size_t laenge = zeichenLaenge(text, p);
    const auto lead = static_cast<unsigned char>(text[p]);
    if (laenge == 1) {
        return lead < 0x80 ? std::optional<char32_t>(lead) : std::nullopt;
    }
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E2 82 AC gives
    // 0x2, 0x82, then 0x20AC.
    char32_t wert = lead & (0x7F >> laenge);
    for (std::size_t i = 1; i < laenge; ++i) {
        wert = wert << 6 | (static_cast<unsigned char>(text[p + i]) & 0x3F);
    }
    // Two bytes need no check, as leads C0 and C1 got length 1; E0 80 80 has length 3 but decodes
    // to 0 and is refused.
    const bool kuerzeste = laenge == 2 || (laenge == 3 && wert >= 0x800) ||
                           (laenge == 4 && wert >= 0x10000 && wert <= 0x10FFFF);
    if (!kuerzeste || (wert >= 0xD800 && wert <= 0xDFFF)) {
        return std::nullopt;
    }
    return wert;
}

} // namespace quirlex
