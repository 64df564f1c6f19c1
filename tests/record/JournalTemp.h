// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace quirlex {

// A fresh folder under the temporary directory, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X's in place, so the template needs a writable buffer of its
        // own and must end in them.
        std::string muster = (std::filesystem::temp_directory_path() / "quirlex-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = muster;
    }
    // Two owners of one folder would not work: the first destroyed would delete it under the
    // other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        // With an error_code, remove_all reports a failure there instead of throwing, which would
        // end the program from a destructor.
        std::error_code fehler;
        std::filesystem::remove_all(path_, fehler);
    }
    const std::filesystem::path& path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string leseDatei(const std::filesystem::path& pfad) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

inline void schreibeDatei(const std::filesystem::path& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

} // namespace quirlex
