// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JournalTemp.h"
#include "puzzle/Raetselcode.h"
#include "record/JournalFile.h"
#include "record/Statistik.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quirlex::ui {
namespace {

// A player process, as journal_player: `spiele` games of player `id` into the journal.
pid_t starteSpieler(const std::filesystem::path& journal, int id, int spiele) {
    const std::string pfad = journal.string(), idText = std::to_string(id),
                      anzahl = std::to_string(spiele);
    char* argv[] = {const_cast<char*>(QUIRLEX_JOURNAL_PLAYER), const_cast<char*>(pfad.c_str()),
                    const_cast<char*>(idText.c_str()), const_cast<char*>(anzahl.c_str()), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, QUIRLEX_JOURNAL_PLAYER, nullptr, nullptr, argv, environ), 0);
    return pid;
}

int warte(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// Every game read, by player, in the order read; each must be a game the player could have
// ended: a code that reads, solved on the first test with eleven hints, and a length that
// names the player and the game.
struct Gelesen {
    std::map<int, std::vector<int>> spiele;
    JournalFile::Gelesen datei;
    Statistik statistik;
};

Gelesen lies(const JournalFile& journal) {
    Gelesen gelesen;
    gelesen.datei = journal.read([&](const Spielbericht& bericht) {
        gelesen.statistik.hinzufuegen(bericht);
        EXPECT_TRUE(RaetselcodeLesen(bericht.code).inhalt.has_value()) << bericht.code;
        EXPECT_EQ(bericht.ausgang, Ausgang::Geloest);
        EXPECT_EQ(bericht.tests, 1);
        EXPECT_EQ(bericht.tipps, 11);
        EXPECT_EQ(bericht.tag, std::nullopt);
        gelesen.spiele[static_cast<int>(bericht.sekunden / 1000)].push_back(
            static_cast<int>(bericht.sekunden % 1000));
    });
    return gelesen;
}

TEST(JournalProcessTest, FourProcessesAtOnceLoseAndMixNothing) {
    const TempDir dir;
    const JournalFile journal(dir.path() / "Quirlex" / "spiele.log");
    std::vector<pid_t> spieler;
    for (int id = 1; id <= 4; ++id) {
        spieler.push_back(starteSpieler(journal.path(), id, 250));
    }
    for (const pid_t pid : spieler) {
        const int status = warte(pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const Gelesen gelesen = lies(journal);
    EXPECT_EQ(gelesen.datei.spiele, 1000U);
    EXPECT_EQ(gelesen.datei.uebersprungen, 0U);
    EXPECT_EQ(gelesen.statistik.kennzahlen(std::chrono::year{2026} / 12 / 21).spiele, 1000);
    std::vector<int> alle(250);
    std::iota(alle.begin(), alle.end(), 0);
    for (int id = 1; id <= 4; ++id) {
        EXPECT_EQ(gelesen.spiele.at(id), alle) << "player " << id;
    }
    std::size_t zeilen = 0;
    for (const char zeichen : leseDatei(journal.path())) {
        zeilen += zeichen == '\n' ? 1 : 0;
    }
    EXPECT_EQ(zeilen, 1000U);
}

// Players killed with SIGKILL at random moments, each followed by one that ends its games:
// every line read is a whole game of its player, in order, and none is read twice; after
// each kill the journal goes on with lines that read.
TEST(JournalProcessTest, KillingAPlayerAtAnyMomentLeavesNoLineReadWrongly) {
    const TempDir dir;
    const JournalFile journal(dir.path() / "spiele.log");
    std::mt19937 zufall(20261221);
    constexpr int Runden = 20;
    int getoetet = 0;
    for (int runde = 0; runde < Runden; ++runde) {
        const std::uint64_t vorher = journal.size();
        const pid_t opfer = starteSpieler(journal.path(), 100 + runde, 999);
        // Killed while it writes: after its first line, at a moment of chance.
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (journal.size() == vorher && std::chrono::steady_clock::now() < bis) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(zufall)));
        ::kill(opfer, SIGKILL);
        const int status = warte(opfer);
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
        getoetet += WIFSIGNALED(status) ? 1 : 0;
        EXPECT_EQ(warte(starteSpieler(journal.path(), runde + 1, 3)), 0);
    }
    const Gelesen gelesen = lies(journal);
    EXPECT_LE(gelesen.datei.uebersprungen, static_cast<std::size_t>(Runden));
    // The kills fell while the players were writing, not after.
    std::size_t vonOpfern = 0;
    for (const auto& [id, spiele] : gelesen.spiele) {
        vonOpfern += id >= 100 ? spiele.size() : 0;
    }
    EXPECT_GT(getoetet, Runden / 2);
    EXPECT_GE(vonOpfern, static_cast<std::size_t>(Runden));
    std::printf("%d players killed after %zu games in all; %zu lines skipped\n", getoetet,
                vonOpfern, gelesen.datei.uebersprungen);
    for (const auto& [id, spiele] : gelesen.spiele) {
        SCOPED_TRACE(id);
        // A player's games in order from its first, each once.
        for (std::size_t k = 0; k < spiele.size(); ++k) {
            EXPECT_EQ(spiele[k], static_cast<int>(k));
        }
        if (id <= Runden) {
            EXPECT_EQ(spiele.size(), 3U) << "the games after a kill all read";
        }
    }
}

} // namespace
} // namespace quirlex::ui
