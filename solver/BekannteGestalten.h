// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver/Gewinnanteil.h"

#include <span>

namespace quirlex {

// The number of valid rows of every Gestalt that generation can make, sorted by Gestalt, as
// Gewinnanteil takes them; worked out at build time (solver/GestaltTabelle.cpp).
std::span<const Gewinnanteil::Bekannt> bekannteGestalten() noexcept;

} // namespace quirlex
