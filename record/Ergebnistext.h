// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/Statistik.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace quirlex {

// The result of a daily puzzle to share, which names no piece of it: "Quirlex Tagesrätsel
// 21.12.2026: gelöst im 2. Versuch, ohne Tipp. Serie: 5 Tage".
std::string ergebnisText(std::chrono::year_month_day tag, const Tagesergebnis& ergebnis,
                         std::int64_t serie);
// The same for a screen reader, with the date in words: "… Tagesrätsel 21. Dezember 2026: …".
std::string ergebnisVorgelesen(std::chrono::year_month_day tag, const Tagesergebnis& ergebnis,
                               std::int64_t serie);

} // namespace quirlex
