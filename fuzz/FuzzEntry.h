// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace quirlex {

// libFuzzer's bytes as the term text they stand for.
inline std::string_view asText(const std::uint8_t* data, std::size_t size) noexcept {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken invariant is a crash, so that libFuzzer keeps the input as an artifact.
inline void abortOnViolations(const std::vector<std::string>& violations) {
    for (const std::string& v : violations) {
        std::fprintf(stderr, "invariant broken: %s\n", v.c_str());
    }
    if (!violations.empty()) {
        std::abort();
    }
}

} // namespace quirlex
