// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/Spielbericht.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace quirlex::ui {

// $XDG_DATA_HOME/Quirlex/spiele.log, by default ~/.local/share/Quirlex/spiele.log; a
// relative XDG_DATA_HOME counts as unset, as the XDG base directory rules say.
std::filesystem::path journalPath();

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
        bool lesbar = true;            // false: the file exists but cannot be read
    };
    // Every game in the first `bis` bytes of the file, in order, to `besuch`, in pieces of
    // bounded size however long a line or the file is. A missing file has no games; a
    // directory or another thing that is no regular file counts as unreadable.
    Gelesen read(const std::function<void(const Spielbericht&)>& besuch,
                 std::uint64_t bis = UINT64_MAX) const;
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
