// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quirlex {

// The byte length of the character at p (p < text.size()): a well-formed UTF-8 sequence
// counts as one character, so a token never splits a letter; any other byte stands alone.
std::size_t zeichenLaenge(std::string_view text, std::size_t p) noexcept;

// The code point of the character at p, or nothing for a byte that begins no well-formed,
// shortest sequence of a code point outside the surrogates.
std::optional<char32_t> codepunkt(std::string_view text, std::size_t p) noexcept;

} // namespace quirlex
