// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace quirlex {

// A piece, or the beginning of one, as a German reader says it, for a screen reader:
// "(" is "Klammer auf", "*" is "mal", "2,5" is "2 Komma 5", and a negative number in
// brackets, as a tile shows it, is just "minus 9". Speech engines read the symbols
// themselves as punctuation ("Strich", "Stern"), hence words.
std::string gesprochen(std::string_view teil);

} // namespace quirlex
