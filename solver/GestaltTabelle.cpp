// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the source of bekannteGestalten(): the number of valid rows of every Gestalt that
// generation can make, worked out once at build time, so that the game's first puzzle of a
// class need not count them. Generation makes four numbers, three operators from "+", "-" and
// "*", and two pairs of brackets; each number is whole, has a decimal comma or is negative,
// and any of them may be equal. Usage: quirlex_gestalt_tabelle OUTPUT.cpp
#include "solver/Gewinnanteil.h"
#include "solver/Loeser.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using quirlex::Reihe;

// A number piece of the given kind, a different one for each group of equal numbers.
std::string zahl(char art, int gruppe) {
    const std::string ziffer = std::to_string(gruppe + 1);
    switch (art) {
    case 'D':
        return ziffer + ",5";
    case 'M':
        return "(-" + ziffer + ")";
    default:
        return ziffer;
    }
}

// Every way to split four numbers into groups of equal ones, as the groups' sizes.
const std::vector<std::vector<int>> Aufteilungen{{4}, {3, 1}, {2, 2}, {2, 1, 1}, {1, 1, 1, 1}};
constexpr std::array<char, 3> Arten{'N', 'D', 'M'};
constexpr std::array<const char*, 3> Zeichen{"+", "-", "*"};

// The four number pieces of each kind for every group of `groessen`.
void zahlenReihen(const std::vector<int>& groessen, std::size_t gruppe,
                  std::vector<std::string>& zahlen, std::vector<std::vector<std::string>>& alle) {
    if (gruppe == groessen.size()) {
        alle.push_back(zahlen);
        return;
    }
    for (const char art : Arten) {
        for (int n = 0; n < groessen[gruppe]; ++n) {
            zahlen.push_back(zahl(art, static_cast<int>(gruppe)));
        }
        zahlenReihen(groessen, gruppe + 1, zahlen, alle);
        zahlen.resize(zahlen.size() - static_cast<std::size_t>(groessen[gruppe]));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    std::vector<std::vector<std::string>> zahlen;
    for (const std::vector<int>& groessen : Aufteilungen) {
        std::vector<std::string> teil;
        zahlenReihen(groessen, 0, teil, zahlen);
    }
    std::map<std::string, std::int64_t> gueltig; // sorted as Gewinnanteil looks them up
    for (const std::vector<std::string>& vier : zahlen) {
        for (std::size_t a = 0; a < Zeichen.size(); ++a) {
            for (std::size_t b = a; b < Zeichen.size(); ++b) {
                for (std::size_t c = b; c < Zeichen.size(); ++c) {
                    const std::array<std::string, 11> teile{
                        vier[0],    vier[1], vier[2], vier[3], Zeichen[a], Zeichen[b],
                        Zeichen[c], "(",     "(",     ")",     ")"};
                    const std::string gestalt = quirlex::gestaltVon(teile);
                    if (gueltig.contains(gestalt)) {
                        continue;
                    }
                    std::int64_t n = 0;
                    quirlex::GueltigeReihen(teile, [&n](const Reihe&) { ++n; });
                    gueltig.emplace(gestalt, n);
                }
            }
        }
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Written by quirlex_gestalt_tabelle at build time.\n"
                      "#include \"solver/BekannteGestalten.h\"\n\n"
                      "namespace quirlex {\nnamespace {\n\n"
                      "constexpr Gewinnanteil::Bekannt Tabelle[] = {\n");
    for (const auto& [gestalt, n] : gueltig) {
        std::fprintf(out, "    {\"%s\", %lld},\n", gestalt.c_str(), static_cast<long long>(n));
    }
    std::fprintf(out, "};\n\n} // namespace\n\n"
                      "std::span<const Gewinnanteil::Bekannt> bekannteGestalten() noexcept {\n"
                      "    return Tabelle;\n}\n\n} // namespace quirlex\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
