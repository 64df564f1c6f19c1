// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/JournalFile.h"

#include "JournalTemp.h"
#include "record/Journal.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <stop_token>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quirlex::ui {
namespace {

using namespace std::chrono_literals;

Spielbericht spiel(std::int64_t sekunden) {
    return {Ortszeit{2026y / 12 / 21, 14, 3, 22, 60},
            "QX4F-7K2M-9ABC-D5",
            std::nullopt,
            Ausgang::Geloest,
            1,
            0,
            sekunden};
}

// The seconds of every game read, in order.
std::vector<std::int64_t> sekundenIn(const JournalFile& journal,
                                     JournalFile::Gelesen* gelesen = nullptr) {
    std::vector<std::int64_t> sekunden;
    const JournalFile::Gelesen ergebnis =
        journal.read([&](const Spielbericht& b) { sekunden.push_back(b.sekunden); });
    if (gelesen != nullptr) {
        *gelesen = ergebnis;
    }
    return sekunden;
}

// Fills the journal with games of 0, 1, 2 ... seconds until it holds at least `bytes`;
// returns how many.
std::int64_t fuellen(const JournalFile& journal, std::size_t bytes) {
    std::string inhalt;
    std::int64_t anzahl = 0;
    while (inhalt.size() < bytes) {
        inhalt += journalZeile(spiel(anzahl++));
    }
    schreibeDatei(journal.path(), inhalt);
    return anzahl;
}

// Runs `pruefung` in a child process and returns its exit status.
template <class F> int imKind(F pruefung) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::_exit(pruefung());
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// Appends a game in a child process whose files may grow to `grenze` bytes, with SIGXFSZ
// ignored as the program's set-up does: 0 when the append failed, as it must.
int anfuegenBis(const JournalFile& journal, rlim_t grenze) {
    return imKind([&] {
        ignoreFileSizeSignal();
        const rlimit limit{grenze, grenze};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return 2;
        }
        return journal.append(spiel(2)) ? 3 : 0;
    });
}

// Once HOME and XDG_DATA_HOME both unset put the journal into the working folder, so that
// each folder the game was started from had a journal of its own.
TEST(JournalFileTest, PathFollowsXdgDataHomeThenHomeThenThePasswordDatabase) {
    struct Fall {
        const char* xdg;
        const char* home;
        const char* passwd;
        std::optional<std::filesystem::path> pfad;
    };
    const std::filesystem::path log = "Quirlex/spiele.log";
    const Fall faelle[] = {
        {"/daten", "/home/spieler", "/home/pw", "/daten" / log},
        {"relativ", "/home/spieler", "/home/pw", "/home/spieler/.local/share" / log},
        {nullptr, "/home/spieler", nullptr, "/home/spieler/.local/share" / log},
        {nullptr, nullptr, "/home/pw", "/home/pw/.local/share" / log},
        {"", "", "/home/pw", "/home/pw/.local/share" / log},
        {nullptr, "relativ", "/home/pw", "/home/pw/.local/share" / log},
        {nullptr, nullptr, nullptr, std::nullopt},
        {nullptr, nullptr, "", std::nullopt},
        {"relativ", "relativ", "relativ", std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.xdg ? f.xdg : "-") + " " + (f.home ? f.home : "-") + " " +
                     (f.passwd ? f.passwd : "-"));
        EXPECT_EQ(journalPathFrom(f.xdg, f.home, f.passwd), f.pfad);
    }
}

// The environment's values, and the password database's home folder for this user.
TEST(JournalFileTest, WithoutHomeTheHomeFolderComesFromThePasswordDatabase) {
    const auto merken = [](const char* name) {
        const char* wert = std::getenv(name);
        return wert != nullptr ? std::optional<std::string>(wert) : std::nullopt;
    };
    const std::optional<std::string> xdg = merken("XDG_DATA_HOME"), home = merken("HOME");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    const passwd* eintrag = ::getpwuid(::getuid());
    const std::optional<std::filesystem::path> pfad = journalPath();
    if (eintrag != nullptr && eintrag->pw_dir[0] == '/') {
        EXPECT_EQ(pfad, std::filesystem::path(eintrag->pw_dir) / ".local/share/Quirlex/spiele.log");
    } else {
        EXPECT_EQ(pfad, std::nullopt);
    }
    ::setenv("HOME", "/home/spieler", 1);
    EXPECT_EQ(journalPath(), "/home/spieler/.local/share/Quirlex/spiele.log");
    for (const auto& [name, wert] : {std::pair{"XDG_DATA_HOME", xdg}, std::pair{"HOME", home}}) {
        if (wert) {
            ::setenv(name, wert->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
}

// SIGXFSZ is ignored by the program, so that a write past a limit on the file's size fails
// softly: once the game died of the signal. Checked in a child, with the call that the
// program's set-up makes.
TEST(JournalFileTest, AFileSizeLimitFailsTheAppendWithoutASignal) {
    const TempDir dir;
    const JournalFile journal(dir.path() / "spiele.log");
    ASSERT_TRUE(journal.append(spiel(1)));
    const auto groesse = static_cast<rlim_t>(std::filesystem::file_size(journal.path()));
    const int status = anfuegenBis(journal, groesse);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::filesystem::file_size(journal.path()), groesse);
}

TEST(JournalFileTest, AppendsLinesAndCreatesTheFolder) {
    const TempDir dir;
    const JournalFile journal(dir.path() / "neu" / "Quirlex" / "spiele.log");
    JournalFile::Gelesen gelesen;
    EXPECT_TRUE(sekundenIn(journal, &gelesen).empty());
    EXPECT_TRUE(gelesen.lesbar);
    ASSERT_TRUE(journal.append(spiel(1)));
    ASSERT_TRUE(journal.append(spiel(2)));
    EXPECT_EQ(sekundenIn(journal), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(leseDatei(journal.path()), journalZeile(spiel(1)) + journalZeile(spiel(2)));
}

// Broken content is read around, left as it is, and a new line is added after it on a line
// of its own.
TEST(JournalFileTest, HostileContentIsSkippedAndNeverOverwritten) {
    const std::string gut = journalZeile(spiel(7));
    struct Fall {
        const char* name;
        std::string inhalt;
        std::vector<std::int64_t> vorher;
        std::size_t uebersprungen;
        std::size_t doppelt = 0;
    };
    const std::string neun = journalZeile(spiel(9));
    const auto crlf = [](std::string zeile) {
        return zeile.insert(zeile.size() - 1, "\r");
    };
    const std::vector<Fall> faelle = {
        {"garbage", "\x89PNG\r\n\x1a\nkein Protokoll\n" + gut, {7}, 3},
        {"NUL bytes", std::string(4096, '\0') + "\n" + gut + std::string(10, '\0'), {7}, 2},
        {"NUL bytes run into a line", std::string(4096, '\0') + gut, {}, 1},
        {"a line of 1 MB",
         gut + std::string(1 << 20, 'x') + "\n" + journalZeile(spiel(9)),
         {7, 9},
         1},
        {"a line of 1 MB at the end, torn", gut + std::string(1 << 20, 'x'), {7}, 1},
        {"an unknown version", geprueft("version=2 ende=morgen") + gut, {7}, 1},
        {"a torn last line", gut + gut.substr(0, 70), {7}, 1},
        {"a torn last line of one byte", gut + gut.substr(0, 1), {7}, 1},
        {"CRLF line ends", crlf(gut) + crlf(neun), {7, 9}, 0},
        {"copied onto itself twice", gut + neun + gut + neun + gut + neun, {7, 9}, 0, 4},
        {"a torn line that still reads as a game",
         gut + gut.substr(0, gut.find(" pruef=")),
         {7},
         1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TempDir dir;
        const JournalFile journal(dir.path() / "spiele.log");
        schreibeDatei(journal.path(), fall.inhalt);
        JournalFile::Gelesen gelesen;
        EXPECT_EQ(sekundenIn(journal, &gelesen), fall.vorher);
        EXPECT_EQ(gelesen.uebersprungen, fall.uebersprungen);
        EXPECT_EQ(gelesen.doppelt, fall.doppelt);
        EXPECT_TRUE(gelesen.lesbar);

        ASSERT_TRUE(journal.append(spiel(8)));
        std::vector<std::int64_t> nachher = fall.vorher;
        nachher.push_back(8);
        EXPECT_EQ(sekundenIn(journal), nachher);
        const std::string jetzt = leseDatei(journal.path());
        EXPECT_EQ(jetzt.substr(0, fall.inhalt.size()), fall.inhalt);
        EXPECT_TRUE(jetzt.ends_with("\n" + journalZeile(spiel(8))));
    }
}

TEST(JournalFileTest, ReadsOneHundredMegabytesOfLines) {
    const TempDir dir;
    const JournalFile journal(dir.path() / "spiele.log");
    const std::int64_t anzahl = fuellen(journal, 100 << 20);
    JournalFile::Gelesen gelesen;
    const std::vector<std::int64_t> sekunden = sekundenIn(journal, &gelesen);
    ASSERT_EQ(static_cast<std::int64_t>(sekunden.size()), anzahl);
    EXPECT_EQ(gelesen.uebersprungen, 0U);
    for (std::int64_t i = 0; i < anzahl; i += 9973) {
        EXPECT_EQ(sekunden[static_cast<std::size_t>(i)], i);
    }
}

// A stop asked while the journal is read, as quitting asks it: the reading ends after the
// piece in hand, not at the end of the file. Once quitting waited for a 10 GB file.
TEST(JournalFileTest, AStopEndsTheReadingEarly) {
    const TempDir dir;
    const JournalFile journal(dir.path() / "spiele.log");
    const std::int64_t anzahl = fuellen(journal, 8 << 20);
    std::stop_source halt;
    std::int64_t gelesen = 0;
    const JournalFile::Gelesen ergebnis = journal.read(
        [&](const Spielbericht&) {
            ++gelesen;
            halt.request_stop();
        },
        UINT64_MAX, halt.get_token());
    EXPECT_TRUE(ergebnis.abgebrochen);
    EXPECT_GE(gelesen, 1);
    EXPECT_LT(gelesen, anzahl / 4);
    EXPECT_FALSE(journal.read([](const Spielbericht&) {}).abgebrochen);
}

TEST(JournalFileTest, ADirectoryInTheFilesPlaceIsLeftAlone) {
    const TempDir dir;
    const JournalFile journal(dir.path() / "spiele.log");
    std::filesystem::create_directory(journal.path());
    schreibeDatei(journal.path() / "fremd", "nicht vom Spiel");
    JournalFile::Gelesen gelesen;
    EXPECT_TRUE(sekundenIn(journal, &gelesen).empty());
    EXPECT_FALSE(gelesen.lesbar);
    EXPECT_FALSE(journal.append(spiel(1)));
    EXPECT_EQ(journal.moveAside(), std::nullopt);
    EXPECT_EQ(leseDatei(journal.path() / "fremd"), "nicht vom Spiel");
}

// Root reads and writes whatever the permissions say, so as root the journal is tried as
// another user; any other user tries a journal of its own that no one may read or write.
// Where the system grants access all the same (a capability inside a container), nothing is
// denied to check.
TEST(JournalFileTest, NoPermissionToReadOrWrite) {
    constexpr int keinVerbot = 5;
    const TempDir dir;
    const JournalFile journal(dir.path() / "spiele.log");
    ASSERT_TRUE(journal.append(spiel(1)));
    ::chmod(dir.path().c_str(), 0755);
    const bool root = ::getuid() == 0;
    ::chmod(journal.path().c_str(), root ? 0600 : 0);
    const int status = imKind([&] {
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            return 2;
        }
        if (::access(journal.path().c_str(), R_OK) == 0 ||
            ::access(journal.path().c_str(), W_OK) == 0) {
            return keinVerbot;
        }
        JournalFile::Gelesen gelesen;
        if (!sekundenIn(journal, &gelesen).empty() || gelesen.lesbar) {
            return 3;
        }
        return journal.append(spiel(2)) ? 4 : 0;
    });
    ::chmod(journal.path().c_str(), 0600);
    if (status == keinVerbot) {
        GTEST_SKIP() << "this user may read and write a file without permissions";
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(sekundenIn(journal), (std::vector<std::int64_t>{1}));
}

// A disk that fills up in the middle of a line, made by a limit on the file's size: the
// line written in part is skipped, and the next one, once there is room, reads.
TEST(JournalFileTest, AFullDiskLeavesATornLineThatIsSkipped) {
    const TempDir dir;
    const JournalFile journal(dir.path() / "spiele.log");
    ASSERT_TRUE(journal.append(spiel(1)));
    const auto groesse = static_cast<rlim_t>(std::filesystem::file_size(journal.path()));
    const int status = anfuegenBis(journal, groesse + 40);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::filesystem::file_size(journal.path()), groesse + 40);
    JournalFile::Gelesen gelesen;
    EXPECT_EQ(sekundenIn(journal, &gelesen), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(gelesen.uebersprungen, 1U);
    ASSERT_TRUE(journal.append(spiel(3)));
    EXPECT_EQ(sekundenIn(journal, &gelesen), (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(gelesen.uebersprungen, 1U);
}

TEST(JournalFileTest, ADeviceThatIsFullIsNoJournal) {
    const JournalFile journal("/dev/full");
    EXPECT_FALSE(journal.append(spiel(1)));
}

// The game reads what earlier runs left while its own first games may already be added.
TEST(JournalFileTest, ReadsOnlyTheBytesThatWereThereAtTheStart) {
    const TempDir dir;
    const JournalFile journal(dir.path() / "spiele.log");
    EXPECT_EQ(journal.size(), 0U);
    ASSERT_TRUE(journal.append(spiel(1)));
    const std::uint64_t bis = journal.size();
    EXPECT_EQ(bis, journalZeile(spiel(1)).size());
    ASSERT_TRUE(journal.append(spiel(2)));
    std::vector<std::int64_t> sekunden;
    const JournalFile::Gelesen gelesen =
        journal.read([&](const Spielbericht& b) { sekunden.push_back(b.sekunden); }, bis);
    EXPECT_EQ(sekunden, std::vector<std::int64_t>{1});
    EXPECT_EQ(gelesen.uebersprungen, 0U);
}

TEST(JournalFileTest, MovingAsideRenamesAndReplacesNothing) {
    const TempDir dir;
    const JournalFile journal(dir.path() / "spiele.log");
    EXPECT_EQ(journal.moveAside(), std::nullopt);
    schreibeDatei(dir.path() / "spiele.log.1", "eine Datei des Spielers");
    ASSERT_TRUE(journal.append(spiel(1)));
    const std::string inhalt = leseDatei(journal.path());
    EXPECT_EQ(journal.moveAside(), dir.path() / "spiele.log.2");
    EXPECT_FALSE(std::filesystem::exists(journal.path()));
    EXPECT_EQ(leseDatei(dir.path() / "spiele.log.1"), "eine Datei des Spielers");
    EXPECT_EQ(leseDatei(dir.path() / "spiele.log.2"), inhalt);
    EXPECT_TRUE(sekundenIn(journal).empty());
}

} // namespace
} // namespace quirlex::ui
