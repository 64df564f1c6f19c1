// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/Spielbericht.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

namespace quirlex::ui {

// $XDG_DATA_HOME/Quirlex/spiele.log, by default ~/.local/share/Quirlex/spiele.log, with
// the home folder from $HOME or, without one, from the password database; nothing where
// none of them is known. A relative or empty folder counts as unset (the XDG base directory
// rules say so of XDG_DATA_HOME), so that the journal never depends on the working folder.
std::optional<std::filesystem::path> journalPath();
// The same from the three values, each of which may be null.
std::optional<std::filesystem::path> journalPathFrom(const char* xdgDataHome, const char* home,
                                                     const char* passwdHome);

// Ignores SIGXFSZ for the whole process, so that an append past the limit on a file's size
// (ulimit -f) fails with EFBIG, as on a full disk, instead of ending the program. Once, at
// the program's start.
void ignoreFileSizeSignal() noexcept;

// The journal of ended games on disk, shared by every running instance of the game. Its
// contents come from outside and may be anything; the game only ever appends to it, one
// whole line with one write() under an exclusive flock, so two instances never mix their
// lines and a crash leaves at most one torn line at the end, which the reader skips and the
// next append closes.
// Nothing here uses Qt: the helpers of the tests and benchmarks use it without an
// application object.
class JournalFile {
public:
    explicit JournalFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const noexcept { return path_; }

    struct Gelesen {
        std::size_t spiele = 0;        // lines read as games
        std::size_t uebersprungen = 0; // lines that could not be read
        std::size_t doppelt = 0;       // copies of a line read before, read once
        bool lesbar = true;            // false: the file exists but cannot be read
        bool abgebrochen = false;      // stopped before the end
    };
    // Every game in the first `bis` bytes of the file, in order, to `besuch`, in pieces of
    // bounded size however long a line or the file is; a stop asked of `halt` ends it after
    // the piece in hand. A missing file has no games; a directory or another thing that is
    // no regular file counts as unreadable.
    Gelesen read(const std::function<void(const Spielbericht&)>& besuch,
                 std::uint64_t bis = UINT64_MAX, std::stop_token halt = {}) const;
    // The file's size in bytes now; 0 when there is none.
    std::uint64_t size() const;

    // Appends the game's line, creating the folder and the file as needed. False when the
    // line is not wholly on disk (no permission, a full disk, no regular file there).
    bool append(const Spielbericht& bericht) const;

    // Renames the journal to a free name beside it, spiele.log.1, .2, ..., and returns that
    // name; no file is replaced or deleted. Nothing when there is no journal, when what is
    // there is no file, or when the rename fails.
    std::optional<std::filesystem::path> moveAside() const;

private:
    std::filesystem::path path_;
};

} // namespace quirlex::ui
