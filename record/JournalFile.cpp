// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/JournalFile.h"

#include "record/Journal.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace quirlex::ui {
namespace {

// What is read at a time: enough for thousands of lines, small beside a 100 MB file.
constexpr std::size_t Stueck = 1 << 20;

// Closes the descriptor at the end of the scope.
class Datei {
public:
    explicit Datei(int fd) noexcept : fd_(fd) {}
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;
    ~Datei() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int fd() const noexcept { return fd_; }
    bool offen() const noexcept { return fd_ >= 0; }
    bool regulaer() const noexcept {
        struct stat info {};
        return fd_ >= 0 && ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
    }

private:
    int fd_;
};

ssize_t lies(int fd, char* ziel, std::size_t anzahl) {
    ssize_t n;
    do {
        n = ::read(fd, ziel, anzahl);
    } while (n < 0 && errno == EINTR);
    return n;
}

// Whether the file is empty or ends with a newline, so that the next line starts a line.
bool endetMitZeile(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size == 0) {
        return true;
    }
    char letztes = '\n';
    return ::pread(fd, &letztes, 1, info.st_size - 1) == 1 && letztes == '\n';
}

} // namespace

void ignoreFileSizeSignal() noexcept {
    std::signal(SIGXFSZ, SIG_IGN);
}

std::optional<std::filesystem::path> journalPathFrom(const char* xdgDataHome, const char* home,
                                                     const char* passwdHome) {
    const auto absolut = [](const char* ordner) {
        return ordner != nullptr && ordner[0] == '/';
    };
    std::filesystem::path basis;
    if (absolut(xdgDataHome)) {
        basis = xdgDataHome;
    } else if (absolut(home) || absolut(passwdHome)) {
        basis = std::filesystem::path(absolut(home) ? home : passwdHome) / ".local" / "share";
    } else {
        return std::nullopt;
    }
    return basis / "Quirlex" / "spiele.log";
}

std::optional<std::filesystem::path> journalPath() {
    const char* home = std::getenv("HOME");
    const passwd* eintrag = home != nullptr && home[0] == '/' ? nullptr : ::getpwuid(::getuid());
    return journalPathFrom(std::getenv("XDG_DATA_HOME"), home,
                           eintrag != nullptr ? eintrag->pw_dir : nullptr);
}

// stat() rather than std::filesystem, whose code start-up would otherwise page in for this
// call alone.
std::uint64_t JournalFile::size() const {
    struct stat info {};
    return ::stat(path_.c_str(), &info) == 0 && S_ISREG(info.st_mode)
               ? static_cast<std::uint64_t>(info.st_size)
               : 0;
}

JournalFile::Gelesen JournalFile::read(const std::function<void(const Spielbericht&)>& besuch,
                                       std::uint64_t bis, std::stop_token halt) const {
    Gelesen gelesen;
    // Non-blocking, so that a FIFO in the file's place does not hold up the start.
    const Datei datei(::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!datei.offen()) {
        gelesen.lesbar = errno == ENOENT;
        return gelesen;
    }
    if (!datei.regulaer()) {
        gelesen.lesbar = false;
        return gelesen;
    }
    Journalleser leser(besuch);
    std::vector<char> puffer(Stueck + MaxZeilenLaenge);
    std::size_t rest = 0;   // the beginning of a line carried over from the last piece
    bool ueberlang = false; // inside a line too long to be read, until its newline
    for (;;) {
        if (halt.stop_requested()) {
            gelesen.abgebrochen = true;
            break;
        }
        const ssize_t n = lies(datei.fd(), puffer.data() + rest,
                               static_cast<std::size_t>(std::min<std::uint64_t>(Stueck, bis)));
        if (n < 0) {
            gelesen.lesbar = false;
            break;
        }
        if (n == 0) {
            // Text after the last newline: a line torn by a crash.
            if (rest > 0 || ueberlang) {
                leser.unlesbar();
            }
            break;
        }
        bis -= static_cast<std::uint64_t>(n);
        std::string_view text(puffer.data(), rest + static_cast<std::size_t>(n));
        if (ueberlang) {
            const std::size_t ende = text.find('\n');
            if (ende == std::string_view::npos) {
                rest = 0;
                continue;
            }
            ueberlang = false;
            leser.unlesbar();
            text.remove_prefix(ende + 1);
        }
        const std::size_t letzte = text.rfind('\n');
        const std::size_t ganz = letzte == std::string_view::npos ? 0 : letzte + 1;
        leser.zeilen(text.substr(0, ganz));
        text.remove_prefix(ganz);
        if (text.size() >= MaxZeilenLaenge) {
            ueberlang = true;
            rest = 0;
        } else {
            // The unfinished line moves to the front, where the next piece continues it.
            std::copy(text.begin(), text.end(), puffer.begin());
            rest = text.size();
        }
    }
    gelesen.spiele = leser.zahlen().spiele;
    gelesen.uebersprungen = leser.zahlen().uebersprungen;
    gelesen.doppelt = leser.zahlen().doppelt;
    return gelesen;
}

bool JournalFile::append(const Spielbericht& bericht) const {
    std::error_code fehler;
    std::filesystem::create_directories(path_.parent_path(), fehler);
    const Datei datei(
        ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644));
    if (!datei.regulaer()) {
        return false;
    }
    // A torn line at the end gets its newline here, so that ours is a line of its own. The
    // lock keeps another instance from writing between the look at the end and the write:
    // a line being written can show its first part only, and would get a newline too.
    // Without locks (ENOLCK on some network file systems) the worst is an empty line, which
    // is skipped like any other.
    ::flock(datei.fd(), LOCK_EX);
    std::string zeile = endetMitZeile(datei.fd()) ? std::string() : std::string("\n");
    zeile += journalZeile(bericht);
    ssize_t n;
    do {
        n = ::write(datei.fd(), zeile.data(), zeile.size());
    } while (n < 0 && errno == EINTR);
    // A short write leaves a torn line, which the reader skips and the next append ends;
    // writing the rest separately could put another instance's line into the middle.
    return n == static_cast<ssize_t>(zeile.size());
}

std::optional<std::filesystem::path> JournalFile::moveAside() const {
    struct stat info {};
    if (::lstat(path_.c_str(), &info) != 0 || !(S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))) {
        return std::nullopt;
    }
    for (int nummer = 1; nummer < 10'000; ++nummer) {
        std::filesystem::path ziel = path_;
        ziel += ".";
        ziel += integerText(nummer);
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, ziel.c_str(), RENAME_NOREPLACE) == 0) {
            return ziel;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace quirlex::ui
