// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <locale>
#include <stdexcept>

// Runs the number and term cases under the German locale that a Qt application adopts on
// Linux, where printf writes "2,5" and strtod("2.5") reads 2. Without the locale the run is
// skipped (exit code 77), but under CI it fails: there the setup must have generated it.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    constexpr int kSkipped = 77;
    try {
        std::locale::global(std::locale("de_DE.UTF-8")); // also sets the C locale
    } catch (const std::runtime_error&) {
        if (std::getenv("CI") != nullptr) {
            std::fprintf(stderr, "The locale de_DE.UTF-8 is missing; CI must provide it.\n");
            return EXIT_FAILURE;
        }
        std::printf("Skipped: the locale de_DE.UTF-8 is missing "
                    "(enable it in /etc/locale.gen and run locale-gen).\n");
        return kSkipped;
    }
    // The rerun proves something only if the C library really writes a comma now.
    char written[8];
    std::snprintf(written, sizeof written, "%.1f", 2.5);
    if (std::strcmp(written, "2,5") != 0 || std::strtod("2.5", nullptr) != 2.0) {
        std::fprintf(stderr, "de_DE.UTF-8 does not change how numbers are written.\n");
        return EXIT_FAILURE;
    }
    return RUN_ALL_TESTS();
}
