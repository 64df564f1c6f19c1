// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/Spielbericht.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace quirlex {

// The journal is plain text, one ended game a line, fields in a fixed order:
//   version=1 ende=2026-12-21T14:03:22+01:00 code=QX4F-7K2M-9ABC-D5 tag=2026-12-21
//   ausgang=gelöst tests=2 tipps=0 sekunden=83 pruef=1b3c5d7f
// (one line), with "tag=-" for a game that was no daily puzzle and "ausgang=gezeigt" for a
// solution shown. "pruef" is a checksum (32 bits, 8 hex digits, see Journal.cpp) of the
// text before it: a line cut short by a crash or a full disk, or changed on the disk, is never read
// as a game. A later version may add fields; this one skips its lines.

// The longest line this version writes, newline included; longer lines are refused unread.
inline constexpr std::size_t MaxZeilenLaenge = 256;
// The longest code a line may hold; a code holds digits, capitals and hyphens.
inline constexpr std::size_t MaxCodeLaenge = 32;

// Whether `code` may stand in a line: 1 to MaxCodeLaenge digits, capital letters or hyphens.
bool codeSchreibbar(std::string_view code) noexcept;

// `inhalt` with its checksum field and a newline: a line for the journal.
std::string geprueft(std::string_view inhalt);

// The record as a line can hold it: an end time whose year or offset from UTC a line
// cannot hold (a clock past the year 9999, a time zone beyond ±24:59) in UTC, and a year
// beyond 0 to 9999 even there at the nearest end of that range; a daily puzzle's date
// beyond that range as no daily puzzle; a figure beyond its bound at the bound.
Spielbericht schreibbar(Spielbericht bericht);

// The line for one game, with its newline; it reads back as schreibbar(bericht).
// Precondition: codeSchreibbar(bericht.code).
std::string journalZeile(const Spielbericht& bericht);

// One line without its newline: the game, or nothing for a line that is not one of this
// version or whose fields do not fit together (a date that does not exist, a test count
// outside 1 to 3, a shown solution before the third test, ...).
std::optional<Spielbericht> journalZeileLesen(std::string_view zeile);
// The same into `bericht`, whose fields are undefined when it returns false; reading many
// lines into one record spares an allocation per line.
bool journalZeileLesen(std::string_view zeile, Spielbericht& bericht);

// What reading a journal found.
struct Journalzahlen {
    std::size_t spiele = 0;        // lines read as games
    std::size_t uebersprungen = 0; // lines that could not be read
    std::size_t doppelt = 0;       // lines that stood there before, read once
};

// Reads a journal in pieces of whole lines, each game to `besuch` once, in order. It keeps a
// 64-bit hash of every line it has read as a game, to know its copies (a few dozen bytes a
// game, beside the statistics' own).
class Journalleser {
public:
    explicit Journalleser(std::function<void(const Spielbericht&)> besuch)
        : besuch_(std::move(besuch)) {}

    // Lines, each ended by a newline; text after the last newline is not read.
    void zeilen(std::string_view text);
    // A line that could not be handed over: torn at the end, or too long to be read.
    void unlesbar() noexcept { ++zahlen_.uebersprungen; }
    const Journalzahlen& zahlen() const noexcept { return zahlen_; }

private:
    std::function<void(const Spielbericht&)> besuch_;
    Journalzahlen zahlen_;
    Spielbericht bericht_; // one for every line, so that its code keeps its storage
    std::unordered_set<std::uint64_t> gesehen_;
};

// Every game of a journal's content, in order, to `besuch`. Text after the last newline is
// a line torn by a crash and is skipped like every line that cannot be read.
Journalzahlen journalLesen(std::string_view inhalt,
                           const std::function<void(const Spielbericht&)>& besuch);

} // namespace quirlex
