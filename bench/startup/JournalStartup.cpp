// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a journal of 100,000 games adds to the game's start-up: starts the game in turn with
// an empty journal and with that one, round after round, each time to its first frame, and
// compares the median wall times. Exits with 1 when the journal adds more than 20 ms.
// Usage: startup_journal ROUNDS PROGRAM
#include "RunOnce.h"
#include "record/Journal.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

constexpr int Spiele = 100'000;
constexpr double ZielMs = 20;

// Every kind of ending, half of them daily puzzles on as many days.
void schreibeJournal(const std::filesystem::path& datei) {
    std::filesystem::create_directories(datei.parent_path());
    std::string inhalt;
    const std::chrono::sys_days erster{2000y / 1 / 1};
    for (int n = 0; n < Spiele; ++n) {
        const std::chrono::year_month_day tag{erster + std::chrono::days{n / 2}};
        const bool gezeigt = n % 7 == 0;
        inhalt += quirlex::journalZeile(quirlex::Spielbericht{
            quirlex::Ortszeit{tag, n % 24, n % 60, n % 59, 60}, "QX4F-7K2M-9ABC-D5",
            n % 2 == 0 ? std::optional(tag) : std::nullopt,
            gezeigt ? quirlex::Ausgang::Gezeigt : quirlex::Ausgang::Geloest,
            gezeigt ? 3 : 1 + n % 3, n % 4, 30 + n % 500});
    }
    std::ofstream(datei, std::ios::binary) << inhalt;
}

// The environment of this process with XDG_DATA_HOME set to `daten`.
class Umgebung {
public:
    explicit Umgebung(const std::filesystem::path& daten)
        : eintrag_("XDG_DATA_HOME=" + daten.string()) {
        for (char** e = environ; *e != nullptr; ++e) {
            if (std::string_view(*e).substr(0, 14) != "XDG_DATA_HOME=") {
                zeiger_.push_back(*e);
            }
        }
        zeiger_.push_back(eintrag_.data());
        zeiger_.push_back(nullptr);
    }
    char* const* env() const noexcept { return zeiger_.data(); }

private:
    std::string eintrag_;
    std::vector<char*> zeiger_;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::string muster =
        (std::filesystem::temp_directory_path() / "quirlex-startup-XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::filesystem::path ordner(muster);
    schreibeJournal(ordner / "voll" / "Quirlex" / "spiele.log");
    std::filesystem::create_directories(ordner / "leer");
    const Umgebung voll(ordner / "voll"), leer(ordner / "leer");

    std::vector<double> mit, ohne, differenz;
    for (int round = 0; round < rounds; ++round) {
        // Alternate who goes first, so that neither always finds warmer caches.
        startup::Run a{}, b{};
        if (round % 2 == 0) {
            a = startup::runOnce(argv[2], voll.env());
            b = startup::runOnce(argv[2], leer.env());
        } else {
            b = startup::runOnce(argv[2], leer.env());
            a = startup::runOnce(argv[2], voll.env());
        }
        mit.push_back(a.seconds * 1e3);
        ohne.push_back(b.seconds * 1e3);
        differenz.push_back((a.seconds - b.seconds) * 1e3);
    }
    std::filesystem::remove_all(ordner);
    const double mehr = startup::median(differenz);
    std::printf("start-up with a journal of %d games over %d rounds (medians)\n", Spiele, rounds);
    std::printf("  wall time %8.2f ms  with an empty journal %8.2f ms  added %.2f ms (target <= "
                "%.0f ms, %s)\n",
                startup::median(mit), startup::median(ohne), mehr, ZielMs,
                mehr <= ZielMs ? "met" : "MISSED");
    return mehr <= ZielMs ? 0 : 1;
}
