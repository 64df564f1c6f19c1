// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quirlex {

// A piece, or the beginning of one, as a German reader says it, for a screen reader:
// "(" is "Klammer auf", "*" is "mal", "2,5" is "2 Komma 5", and a negative number in
// brackets, as a tile shows it, is just "minus 9". Speech engines read the symbols
// themselves as punctuation ("Strich", "Stern"), hence words.
std::string gesprochen(std::string_view teil);

// A time of the statistics in words, "1 Minute 56 Sekunden", "1 Stunde 2 Minuten 5 Sekunden";
// "keine" for none. Written as "1:56", a reader says "1 Doppelpunkt 56".
std::string dauerGesprochen(const std::optional<std::int64_t>& sekunden);

} // namespace quirlex
