// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Raetselcode.h"

#include "puzzle/Klammerbilder.h"
#include "runtime/NumberText.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quirlex {
namespace {

constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::string_view Operatoren = "+-*";
constexpr int Version = 1;

using Zahl = unsigned __int128;

// Symbols of the puzzle's number for each number of decimal places.
constexpr std::array<std::size_t, 2> Nutzsymbole{11, 13};

// The numbers from -10 to 10, whole or in tenths.
constexpr std::int64_t zahlwerte(int stellen) noexcept {
    return stellen == 0 ? 21 : 201;
}

// All that comes before the deal in the puzzle's number: numbers, operators, layout.
constexpr Zahl teilwerte(int stellen) noexcept {
    const auto n = static_cast<Zahl>(zahlwerte(stellen));
    return n * n * n * n * 27 * Klammerbilder.size();
}

int symbolwert(char c) noexcept {
    const std::size_t p = Alphabet.find(c);
    return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

// Multiplication in GF(32), modulo x^5 + x^2 + 1.
int gfMal(int a, int b) noexcept {
    int produkt = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) {
            produkt ^= a;
        }
        a <<= 1;
        if (a & 0x20) {
            a ^= 0x25;
        }
    }
    return produkt;
}

// A number piece for `zehntel` tenths, as generation writes it: "2,5", "3", "(-7)".
std::string zahlteil(std::int64_t zehntel) {
    const std::int64_t betrag = zehntel < 0 ? -zehntel : zehntel;
    std::string text = integerText(betrag / 10);
    if (betrag % 10 != 0) {
        text += ',';
        text += static_cast<char>('0' + betrag % 10);
    }
    return zehntel < 0 ? "(-" + text + ")" : text;
}

// The tenths of a number piece that generation can make with `stellen` places.
std::optional<std::int64_t> zehntelVon(const std::string& teil, int stellen) {
    if (!isNumeric(teil)) {
        return std::nullopt;
    }
    const double wert = readNumber(teil);
    if (!(wert >= -10 && wert <= 10)) {
        return std::nullopt;
    }
    const auto zehntel = static_cast<std::int64_t>(std::lround(wert * 10));
    if (zahlteil(zehntel) != teil || (stellen == 0 && zehntel % 10 != 0)) {
        return std::nullopt;
    }
    return zehntel;
}

// The pieces' distinct captions, in the order they first occur, and how often each does.
struct Arten {
    std::vector<std::string> text;
    std::vector<int> anzahl;

    explicit Arten(const std::array<std::string, 11>& teile) {
        for (const std::string& teil : teile) {
            const auto p = std::find(text.begin(), text.end(), teil);
            if (p == text.end()) {
                text.push_back(teil);
                anzahl.push_back(1);
            } else {
                ++anzahl[static_cast<std::size_t>(p - text.begin())];
            }
        }
    }

    // How many distinct orders the pieces left have.
    std::int64_t ordnungen() const {
        std::int64_t n = 1;
        int gesamt = 0;
        for (const int a : anzahl) {
            for (int k = 1; k <= a; ++k) {
                n = n * ++gesamt / k; // a binomial coefficient at every step, so exact
            }
        }
        return n;
    }
};

// The rank of the tiles' captions among every distinct order of the pieces, or nothing when
// they are no order of them.
std::optional<std::int64_t> austeilRang(const Raetselinhalt& inhalt) {
    Arten arten(inhalt.teile);
    std::int64_t rang = 0;
    for (const std::string& beschriftung : inhalt.beschriftung) {
        const auto p = std::find(arten.text.begin(), arten.text.end(), beschriftung);
        if (p == arten.text.end() ||
            arten.anzahl[static_cast<std::size_t>(p - arten.text.begin())] == 0) {
            return std::nullopt;
        }
        const auto art = static_cast<std::size_t>(p - arten.text.begin());
        for (std::size_t j = 0; j < art; ++j) {
            if (arten.anzahl[j] > 0) {
                --arten.anzahl[j];
                rang += arten.ordnungen();
                ++arten.anzahl[j];
            }
        }
        --arten.anzahl[art];
    }
    return rang;
}

// The tiles' captions of that rank, which is below the number of orders.
std::array<std::string, 11> austeilung(const std::array<std::string, 11>& teile,
                                       std::int64_t rang) {
    Arten arten(teile);
    std::array<std::string, 11> beschriftung;
    for (std::string& b : beschriftung) {
        for (std::size_t j = 0; j < arten.text.size(); ++j) {
            if (arten.anzahl[j] == 0) {
                continue;
            }
            --arten.anzahl[j];
            const std::int64_t mit = arten.ordnungen();
            if (rang < mit) {
                b = arten.text[j];
                break;
            }
            rang -= mit;
            ++arten.anzahl[j];
        }
    }
    return beschriftung;
}

// The numbers, operators and layout of the pieces as one number below teilwerte.
std::optional<Zahl> teilzahl(const std::array<std::string, 11>& teile, int stellen) {
    std::string bild;
    for (const std::string& teil : teile) {
        if (teil == "(" || teil == ")") {
            bild += teil;
        } else if (teil.size() == 1 && Operatoren.find(teil[0]) != std::string_view::npos) {
            bild += 'O';
        } else if (zehntelVon(teil, stellen)) {
            bild += 'N';
        } else {
            return std::nullopt;
        }
    }
    const auto* bildPlatz = std::find(Klammerbilder.begin(), Klammerbilder.end(), bild);
    if (bildPlatz == Klammerbilder.end()) {
        return std::nullopt;
    }
    Zahl wert = static_cast<Zahl>(bildPlatz - Klammerbilder.begin());
    for (auto t = teile.rbegin(); t != teile.rend(); ++t) {
        if (t->size() == 1 && Operatoren.find((*t)[0]) != std::string_view::npos) {
            wert = wert * 3 + Operatoren.find((*t)[0]);
        }
    }
    for (auto t = teile.rbegin(); t != teile.rend(); ++t) {
        if (const std::optional<std::int64_t> z = zehntelVon(*t, stellen)) {
            const std::int64_t index = stellen == 0 ? *z / 10 + 10 : *z + 100;
            wert = wert * static_cast<Zahl>(zahlwerte(stellen)) + static_cast<Zahl>(index);
        }
    }
    return wert;
}

// The pieces of a number below teilwerte.
std::array<std::string, 11> teileAus(Zahl wert, int stellen) {
    const auto basis = static_cast<Zahl>(zahlwerte(stellen));
    std::array<std::string, 4> zahlen;
    for (std::string& z : zahlen) {
        const auto index = static_cast<std::int64_t>(wert % basis);
        wert /= basis;
        z = zahlteil(stellen == 0 ? (index - 10) * 10 : index - 100);
    }
    std::array<char, 3> ops{};
    for (char& op : ops) {
        op = Operatoren[static_cast<std::size_t>(wert % 3)];
        wert /= 3;
    }
    const std::string_view bild = Klammerbilder[static_cast<std::size_t>(wert)];
    std::array<std::string, 11> teile;
    std::size_t n = 0;
    std::size_t o = 0;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        switch (bild[i]) {
        case 'N':
            teile[i] = zahlen[n++];
            break;
        case 'O':
            teile[i] = std::string(1, ops[o++]);
            break;
        default:
            teile[i] = std::string(1, bild[i]);
        }
    }
    return teile;
}

std::string anzahlText(std::size_t n) {
    return integerText(static_cast<std::int64_t>(n));
}

Codelesung fehler(std::string text) {
    return {std::nullopt, std::move(text)};
}

// Dashes and spaces of every kind, and the invisible marks that copied text brings along
// (soft hyphen, zero-width spaces and joiners, direction marks, the byte order mark):
// chat programs and word processors put them where a code has its hyphens.
bool trennzeichen(char32_t c) noexcept {
    struct Bereich {
        char32_t von;
        char32_t bis;
    };
    static constexpr std::array<Bereich, 31> Trenner{{
        {0x09, 0x0D},       {0x20, 0x20},     {0x2D, 0x2D},     {0x85, 0x85},     {0xA0, 0xA0},
        {0xAD, 0xAD},       {0x58A, 0x58A},   {0x5BE, 0x5BE},   {0x1400, 0x1400}, {0x1680, 0x1680},
        {0x1806, 0x1806},   {0x2000, 0x2015}, {0x2028, 0x202F}, {0x205F, 0x2064}, {0x2066, 0x2069},
        {0x2212, 0x2212},   {0x2E17, 0x2E17}, {0x2E1A, 0x2E1A}, {0x2E3A, 0x2E3B}, {0x2E40, 0x2E40},
        {0x2E5D, 0x2E5D},   {0x3000, 0x3000}, {0x301C, 0x301C}, {0x3030, 0x3030}, {0x30A0, 0x30A0},
        {0xFE31, 0xFE32},   {0xFE58, 0xFE58}, {0xFE63, 0xFE63}, {0xFEFF, 0xFEFF}, {0xFF0D, 0xFF0D},
        {0x10EAD, 0x10EAD},
    }};
    return std::ranges::any_of(Trenner, [c](Bereich b) { return c >= b.von && c <= b.bis; });
}

// A typed character as a symbol: upper case, and O, I and L as the digits they look like.
char alsSymbol(char c) noexcept {
    c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return c == 'O' ? '0' : c == 'I' || c == 'L' ? '1' : c;
}

constexpr std::string_view Erlaubt = "Ein Rätselcode besteht aus Ziffern und Buchstaben außer U.";

// Why a character is refused, named as it looks, or by its number where it shows nothing.
std::string zeichenFehler(std::optional<char32_t> zeichen, std::string_view roh) {
    if (!zeichen) {
        return "Ein Rätselcode besteht nur aus Ziffern und Buchstaben außer U.";
    }
    if (*zeichen < 0x20 || (*zeichen >= 0x7F && *zeichen <= 0x9F)) {
        std::array<char, 8> hex{};
        const auto ende =
            std::to_chars(hex.data(), hex.data() + hex.size(), static_cast<unsigned>(*zeichen), 16)
                .ptr;
        std::string nummer(hex.data(), ende);
        std::ranges::transform(nummer, nummer.begin(), [](char c) {
            return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
        });
        return "Das Steuerzeichen U+" + std::string(4 - nummer.size(), '0') + nummer +
               " kommt in keinem Rätselcode vor. " + std::string(Erlaubt);
    }
    return "Das Zeichen „" + std::string(roh) + "“ kommt in keinem Rätselcode vor. " +
           std::string(Erlaubt);
}

constexpr const char* PruefzeichenFehler =
    "Das Prüfzeichen am Ende passt nicht zum Rätselcode: Ein Zeichen ist falsch oder zwei "
    "Zeichen sind vertauscht.";

// `hat` symbols where `soll` says how many a code has; too short below `kuerzeste`.
Codelesung laengenFehler(std::size_t hat, std::size_t kuerzeste, const std::string& soll) {
    return fehler(std::string("Der Rätselcode ist zu ") + (hat < kuerzeste ? "kurz" : "lang") +
                  ": Er hat " + anzahlText(hat) + " Zeichen, " + soll + ".");
}

bool pruefzeichenPasst(std::string_view symbole) {
    return RaetselcodePruefzeichen(symbole.substr(0, symbole.size() - 1)) == symbole.back();
}

// Every version keeps the first symbol's meaning and the check symbol at the end, and
// today's lengths bound those of later codes: so a mistyped code of today, or a text that
// is none, is never taken for a code of a later version.
Codelesung spaetereVersion(const std::string& symbole, int version) {
    const std::size_t kuerzeste = Nutzsymbole.front() + 2;
    const std::size_t laengste = Nutzsymbole.back() + 2;
    if (symbole.size() < kuerzeste || symbole.size() > laengste) {
        return laengenFehler(symbole.size(), kuerzeste,
                             "ein Rätselcode hat " + anzahlText(kuerzeste) + " oder " +
                                 anzahlText(laengste));
    }
    if (!pruefzeichenPasst(symbole)) {
        return fehler(PruefzeichenFehler);
    }
    return fehler("Dieser Rätselcode ist von Version " + integerText(version) +
                  ". Diese Version von Quirlex kennt nur Rätselcodes der Version 1.");
}

} // namespace

char RaetselcodePruefzeichen(std::string_view symbole) {
    int summe = 0;
    int gewicht = 1;
    for (auto c = symbole.rbegin(); c != symbole.rend(); ++c) {
        gewicht = gfMal(gewicht, 2);
        summe ^= gfMal(symbolwert(*c), gewicht);
    }
    return Alphabet[static_cast<std::size_t>(summe)];
}

std::optional<std::string> RaetselcodeVon(const Raetselinhalt& inhalt) {
    if (inhalt.Stellen != 0 && inhalt.Stellen != 1) {
        return std::nullopt;
    }
    const std::optional<Zahl> teile = teilzahl(inhalt.teile, inhalt.Stellen);
    const std::optional<std::int64_t> rang = austeilRang(inhalt);
    if (!teile || !rang) {
        return std::nullopt;
    }
    Zahl wert = *teile + teilwerte(inhalt.Stellen) * static_cast<Zahl>(*rang);
    std::string symbole(Nutzsymbole[static_cast<std::size_t>(inhalt.Stellen)] + 1, '0');
    symbole[0] = Alphabet[static_cast<std::size_t>(2 * (Version - 1) + inhalt.Stellen)];
    for (std::size_t i = symbole.size() - 1; i > 0; --i) {
        symbole[i] = Alphabet[static_cast<std::size_t>(wert % 32)];
        wert /= 32;
    }
    symbole += RaetselcodePruefzeichen(symbole);
    return symbole;
}

std::string RaetselcodeZeigen(std::string_view symbole) {
    std::string gezeigt;
    for (std::size_t i = 0; i < symbole.size(); ++i) {
        if (i > 0 && i % 4 == 0) {
            gezeigt += '-';
        }
        gezeigt += symbole[i];
    }
    return gezeigt;
}

Codelesung RaetselcodeLesen(std::string_view text) {
    std::string symbole;
    for (std::size_t p = 0; p < text.size(); p += zeichenLaenge(text, p)) {
        const std::optional<char32_t> zeichen = codepunkt(text, p);
        if (zeichen && trennzeichen(*zeichen)) {
            continue;
        }
        const int wert =
            zeichen && *zeichen < 0x80 ? symbolwert(alsSymbol(static_cast<char>(*zeichen))) : -1;
        if (wert < 0) {
            return fehler(zeichenFehler(zeichen, text.substr(p, zeichenLaenge(text, p))));
        }
        symbole += Alphabet[static_cast<std::size_t>(wert)];
    }
    if (symbole.empty()) {
        return fehler("Das ist kein Rätselcode: Es wurde nichts eingegeben.");
    }
    const int art = symbolwert(symbole[0]);
    if (art / 2 + 1 != Version) {
        return spaetereVersion(symbole, art / 2 + 1);
    }
    const int stellen = art % 2;
    const std::size_t laenge = Nutzsymbole[static_cast<std::size_t>(stellen)] + 2;
    if (symbole.size() != laenge) {
        return laengenFehler(symbole.size(), laenge,
                             std::string("ein Rätselcode, der mit „") + symbole[0] +
                                 "“ beginnt, hat " + anzahlText(laenge));
    }
    const std::string_view daten = std::string_view(symbole).substr(0, laenge - 1);
    if (!pruefzeichenPasst(symbole)) {
        return fehler(PruefzeichenFehler);
    }
    Zahl wert = 0;
    for (const char c : daten.substr(1)) {
        wert = wert * 32 + static_cast<Zahl>(symbolwert(c));
    }
    const Zahl teilzahlen = teilwerte(stellen);
    Raetselinhalt inhalt;
    inhalt.Stellen = static_cast<std::int16_t>(stellen);
    inhalt.teile = teileAus(wert % teilzahlen, stellen);
    const Zahl rang = wert / teilzahlen;
    if (rang >= static_cast<Zahl>(Arten(inhalt.teile).ordnungen())) {
        return fehler("Diesen Rätselcode kann Quirlex nicht gemacht haben: Er verteilt die "
                      "Kärtchen auf eine Weise, die es nicht gibt.");
    }
    inhalt.beschriftung = austeilung(inhalt.teile, static_cast<std::int64_t>(rang));
    return {std::move(inhalt), {}};
}

std::string RaetselcodeBuchstabiert(std::string_view text) {
    std::string gesagt;
    bool gruppeEndet = false;
    // Groups part where the reading skips: at dashes and spaces of every kind.
    for (std::size_t p = 0; p < text.size(); p += zeichenLaenge(text, p)) {
        const std::optional<char32_t> zeichen = codepunkt(text, p);
        if (zeichen && trennzeichen(*zeichen)) {
            gruppeEndet = !gesagt.empty();
            continue;
        }
        if (!gesagt.empty()) {
            gesagt += gruppeEndet ? ", " : " ";
        }
        gruppeEndet = false;
        gesagt += text.substr(p, zeichenLaenge(text, p));
    }
    return gesagt;
}

} // namespace quirlex
