// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/Journal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace quirlex {
namespace {

using std::chrono::year_month_day;

constexpr std::string_view Version = "1";
constexpr std::string_view Geloest = "gelöst";
constexpr std::string_view Gezeigt = "gezeigt";
// Bounds that no real game reaches; a larger figure is a broken line.
constexpr int MaxTipps = 99'999;
constexpr std::int64_t MaxSekunden = 999'999'999;
// POSIX lets a time zone lie up to 24:59:59 from UTC; the seconds are dropped.
constexpr int MaxVersatzMinuten = 24 * 60 + 59;
constexpr int MaxJahr = 9999; // four digits
// The last field: a checksum of everything before it, so that a line cut short anywhere, a
// line run into the next one or a byte changed on the disk is never read as a game.
constexpr std::string_view PruefFeld = " pruef=";
constexpr std::size_t PruefStellen = 8;

// FNV-1a's step over 64-bit words instead of bytes, eight times fewer dependent multiplies
// per line, seeded with the length and finished with splitmix64's mixer, folded to 32 bits.
// A change within one word always changes the 64-bit state: every step is a bijection.
// Eight bytes as a little-endian number, whatever the machine, so that a file reads the
// same everywhere.
std::uint64_t wortAus(const unsigned char* bytes) noexcept {
    std::uint64_t wort;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&wort, bytes, 8);
    } else {
        wort = 0;
        for (int b = 7; b >= 0; --b) {
            wort = (wort << 8) | bytes[b];
        }
    }
    return wort;
}

// The whole 64 bits also tell copies of a line apart from other lines.
std::uint64_t summe64(std::string_view text) noexcept {
    std::uint64_t summe = 0xcbf29ce484222325ULL ^ text.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        summe = (summe ^ wortAus(bytes + i)) * 0x100000001b3ULL;
    }
    if (i < text.size()) {
        // The last word, filled up with zeros.
        unsigned char rest[8] = {};
        std::memcpy(rest, bytes + i, text.size() - i);
        summe = (summe ^ wortAus(rest)) * 0x100000001b3ULL;
    }
    summe = (summe ^ (summe >> 30)) * 0xbf58476d1ce4e5b9ULL;
    summe = (summe ^ (summe >> 27)) * 0x94d049bb133111ebULL;
    return summe ^ (summe >> 31);
}

std::uint32_t gefaltet(std::uint64_t summe) noexcept {
    return static_cast<std::uint32_t>(summe ^ (summe >> 32));
}

// Appends `zahl` with at least `stellen` digits, zeros in front. Precondition: zahl >= 0.
void ziffern(std::string& text, std::int64_t zahl, int stellen = 1) {
    char puffer[24];
    const char* const ende = std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr;
    for (auto n = ende - puffer; n < stellen; ++n) {
        text += '0';
    }
    text.append(puffer, static_cast<std::size_t>(ende - puffer));
}

void datumText(std::string& text, const year_month_day& datum) {
    ziffern(text, static_cast<int>(datum.year()), 4);
    text += '-';
    ziffern(text, static_cast<unsigned>(datum.month()), 2);
    text += '-';
    ziffern(text, static_cast<unsigned>(datum.day()), 2);
}

// Precondition: 1 <= monat <= 12.
unsigned tageImMonat(int jahr, unsigned monat) noexcept {
    constexpr unsigned Tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return Tage[monat - 1] + (monat == 2 && schalt ? 1 : 0);
}

// Reads a line from left to right; every step either takes what it expects or fails, and
// once failed the reader stays failed.
class Leser {
public:
    explicit Leser(std::string_view zeile) : rest_(zeile) {}

    bool gut() const noexcept { return gut_; }
    bool amEnde() const noexcept { return gut_ && rest_.empty(); }

    void wort(std::string_view erwartet) {
        if (!nimm(erwartet)) {
            gut_ = false;
        }
    }

    // Takes `text` if the rest begins with it. Compared by hand: the words are a few
    // characters long, shorter than a call of memcmp.
    bool nimm(std::string_view text) {
        if (!gut_ || rest_.size() < text.size()) {
            return false;
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (rest_[i] != text[i]) {
                return false;
            }
        }
        rest_.remove_prefix(text.size());
        return true;
    }

    // The text up to the next space or the end.
    std::string_view feld() {
        const std::size_t ende = std::min(rest_.find(' '), rest_.size());
        const std::string_view text = rest_.substr(0, ende);
        rest_.remove_prefix(ende);
        return gut_ ? text : std::string_view{};
    }

    // Exactly `stellen` digits, or 1 to `stellen` digits without a leading zero when
    // `fest` is false.
    // The value is summed up while the digits are counted: ASCII digits only, whatever the
    // locale, and no second pass as from_chars would take, which start-up would feel.
    std::int64_t zahl(int stellen, bool fest) {
        std::size_t n = 0;
        std::int64_t wert = 0;
        while (n < rest_.size() && n < static_cast<std::size_t>(stellen) && rest_[n] >= '0' &&
               rest_[n] <= '9') {
            wert = wert * 10 + (rest_[n] - '0');
            ++n;
        }
        const bool fuehrendeNull = !fest && n > 1 && rest_[0] == '0';
        if (!gut_ || n == 0 || (fest && n != static_cast<std::size_t>(stellen)) || fuehrendeNull ||
            (n < rest_.size() && rest_[n] >= '0' && rest_[n] <= '9')) {
            gut_ = false;
            return 0;
        }
        rest_.remove_prefix(n);
        return wert;
    }

    std::optional<year_month_day> datum() {
        const auto jahr = static_cast<int>(zahl(4, true));
        wort("-");
        const auto monat = static_cast<unsigned>(zahl(2, true));
        wort("-");
        const auto tag = static_cast<unsigned>(zahl(2, true));
        if (!gut_ || monat < 1 || monat > 12 || tag < 1 || tag > tageImMonat(jahr, monat)) {
            gut_ = false;
            return std::nullopt;
        }
        return year_month_day{std::chrono::year{jahr}, std::chrono::month{monat},
                              std::chrono::day{tag}};
    }

    Ortszeit ortszeit() {
        Ortszeit zeit;
        zeit.datum = datum().value_or(year_month_day{});
        wort("T");
        zeit.stunde = static_cast<int>(zahl(2, true));
        wort(":");
        zeit.minute = static_cast<int>(zahl(2, true));
        wort(":");
        zeit.sekunde = static_cast<int>(zahl(2, true));
        const int vorzeichen = nimm("-") ? -1 : 1;
        if (vorzeichen > 0) {
            wort("+");
        }
        const auto stunden = static_cast<int>(zahl(2, true));
        wort(":");
        const auto minuten = static_cast<int>(zahl(2, true));
        zeit.versatzMinuten = vorzeichen * (stunden * 60 + minuten);
        // UTC is "+00:00", as written, never "-00:00".
        if (zeit.stunde > 23 || zeit.minute > 59 || zeit.sekunde > 59 || minuten > 59 ||
            stunden * 60 + minuten > MaxVersatzMinuten ||
            (vorzeichen < 0 && zeit.versatzMinuten == 0)) {
            gut_ = false;
        }
        return zeit;
    }

private:
    std::string_view rest_;
    bool gut_ = true;
};

void zeitText(std::string& text, const Ortszeit& zeit) {
    datumText(text, zeit.datum);
    text += 'T';
    ziffern(text, zeit.stunde, 2);
    text += ':';
    ziffern(text, zeit.minute, 2);
    text += ':';
    ziffern(text, zeit.sekunde, 2);
    const int versatz = zeit.versatzMinuten < 0 ? -zeit.versatzMinuten : zeit.versatzMinuten;
    text += zeit.versatzMinuten < 0 ? '-' : '+';
    ziffern(text, versatz / 60, 2);
    text += ':';
    ziffern(text, versatz % 60, 2);
}

// The line's game into `bericht`, and in `schluessel` what tells its copies from other lines.
bool zeileLesen(std::string_view zeile, Spielbericht& bericht, std::uint64_t& schluessel) {
    bericht.tag.reset();
    if (zeile.ends_with('\r')) {
        zeile.remove_suffix(1);
    }
    if (zeile.size() >= MaxZeilenLaenge || zeile.size() < PruefFeld.size() + PruefStellen) {
        return false;
    }
    const std::size_t pruefBeginn = zeile.size() - PruefStellen;
    const std::string_view hex = zeile.substr(pruefBeginn);
    std::uint32_t summe = 0;
    const auto [hexEnde, fehler] = std::from_chars(hex.data(), hex.data() + hex.size(), summe, 16);
    const std::string_view inhalt = zeile.substr(0, pruefBeginn - PruefFeld.size());
    // Lower case only, as written: a line read as a game is the line written for it.
    if (fehler != std::errc{} || hexEnde != hex.data() + hex.size() ||
        hex.find_first_of("ABCDEF") != std::string_view::npos ||
        zeile.substr(inhalt.size(), PruefFeld.size()) != PruefFeld) {
        return false;
    }
    schluessel = summe64(inhalt);
    if (summe != gefaltet(schluessel)) {
        return false;
    }
    Leser leser(inhalt);
    leser.wort("version=");
    leser.wort(Version);
    leser.wort(" ende=");
    bericht.ende = leser.ortszeit();
    leser.wort(" code=");
    const std::string_view code = leser.feld();
    leser.wort(" tag=");
    if (!leser.nimm("-")) {
        bericht.tag = leser.datum();
    }
    leser.wort(" ausgang=");
    const std::string_view ausgang = leser.feld();
    leser.wort(" tests=");
    bericht.tests = static_cast<int>(leser.zahl(1, false));
    leser.wort(" tipps=");
    bericht.tipps = static_cast<int>(leser.zahl(5, false));
    leser.wort(" sekunden=");
    bericht.sekunden = leser.zahl(9, false);
    if (!leser.amEnde() || !codeSchreibbar(code) || (ausgang != Geloest && ausgang != Gezeigt)) {
        return false;
    }
    bericht.code.assign(code);
    bericht.ausgang = ausgang == Geloest ? Ausgang::Geloest : Ausgang::Gezeigt;
    const bool testsPassen = bericht.ausgang == Ausgang::Geloest
                                 ? bericht.tests >= 1 && bericht.tests <= 3
                                 : bericht.tests == 3;
    return testsPassen && bericht.tipps <= MaxTipps && bericht.sekunden <= MaxSekunden;
}

} // namespace

bool codeSchreibbar(std::string_view code) noexcept {
    if (code.empty() || code.size() > MaxCodeLaenge) {
        return false;
    }
    for (const char zeichen : code) {
        if (!((zeichen >= '0' && zeichen <= '9') || (zeichen >= 'A' && zeichen <= 'Z') ||
              zeichen == '-')) {
            return false;
        }
    }
    return true;
}

std::string geprueft(std::string_view inhalt) {
    std::string zeile(inhalt);
    char hex[PruefStellen];
    const char* const ende =
        std::to_chars(hex, hex + PruefStellen, gefaltet(summe64(inhalt)), 16).ptr;
    zeile += PruefFeld;
    zeile.append(PruefStellen - static_cast<std::size_t>(ende - hex), '0');
    zeile.append(hex, static_cast<std::size_t>(ende - hex));
    zeile += '\n';
    return zeile;
}

Spielbericht schreibbar(Spielbericht bericht) {
    using namespace std::chrono;
    Ortszeit& ende = bericht.ende;
    const auto jahrPasst = [](const year_month_day& datum) {
        return datum.year() >= year{0} && datum.year() <= year{MaxJahr};
    };
    const bool passt = jahrPasst(ende.datum) && ende.datum.ok() && ende.stunde >= 0 &&
                       ende.stunde <= 23 && ende.minute >= 0 && ende.minute <= 59 &&
                       ende.sekunde >= 0 && ende.sekunde <= 59 &&
                       std::abs(ende.versatzMinuten) <= MaxVersatzMinuten;
    if (!passt) {
        // UTC, where every field fits; only the year can still be out of range.
        const sys_seconds utc = sys_days{ende.datum} + hours{ende.stunde} +
                                minutes{ende.minute - ende.versatzMinuten} + seconds{ende.sekunde};
        const sys_seconds von = sys_days{year{0} / 1 / 1};
        const sys_seconds bis =
            sys_days{year{MaxJahr} / 12 / 31} + hours{23} + minutes{59} + seconds{59};
        const sys_seconds zeit = std::clamp(utc, von, bis);
        const sys_days tag = floor<days>(zeit);
        const hh_mm_ss uhrzeit{zeit - tag};
        ende = Ortszeit{year_month_day{tag}, static_cast<int>(uhrzeit.hours().count()),
                        static_cast<int>(uhrzeit.minutes().count()),
                        static_cast<int>(uhrzeit.seconds().count()), 0};
    }
    if (bericht.tag && !(jahrPasst(*bericht.tag) && bericht.tag->ok())) {
        bericht.tag.reset();
    }
    bericht.tests = std::clamp(bericht.tests, bericht.ausgang == Ausgang::Geloest ? 1 : 3, 3);
    bericht.tipps = std::clamp(bericht.tipps, 0, MaxTipps);
    bericht.sekunden = std::clamp<std::int64_t>(bericht.sekunden, 0, MaxSekunden);
    return bericht;
}

std::string journalZeile(const Spielbericht& roh) {
    const Spielbericht bericht = schreibbar(roh);
    std::string zeile;
    zeile.reserve(128);
    zeile += "version=";
    zeile += Version;
    zeile += " ende=";
    zeitText(zeile, bericht.ende);
    zeile += " code=";
    zeile += bericht.code;
    zeile += " tag=";
    if (bericht.tag) {
        datumText(zeile, *bericht.tag);
    } else {
        zeile += '-';
    }
    zeile += " ausgang=";
    zeile += bericht.ausgang == Ausgang::Geloest ? Geloest : Gezeigt;
    zeile += " tests=";
    ziffern(zeile, bericht.tests);
    zeile += " tipps=";
    ziffern(zeile, bericht.tipps);
    zeile += " sekunden=";
    ziffern(zeile, bericht.sekunden);
    return geprueft(zeile);
}

std::optional<Spielbericht> journalZeileLesen(std::string_view zeile) {
    Spielbericht bericht;
    if (!journalZeileLesen(zeile, bericht)) {
        return std::nullopt;
    }
    return bericht;
}

bool journalZeileLesen(std::string_view zeile, Spielbericht& bericht) {
    std::uint64_t schluessel = 0;
    return zeileLesen(zeile, bericht, schluessel);
}

void Journalleser::zeilen(std::string_view text) {
    for (std::size_t ende = text.find('\n'); ende != std::string_view::npos;
         ende = text.find('\n')) {
        std::uint64_t schluessel = 0;
        if (!zeileLesen(text.substr(0, ende), bericht_, schluessel)) {
            ++zahlen_.uebersprungen;
        } else if (!gesehen_.insert(schluessel).second) {
            ++zahlen_.doppelt;
        } else {
            ++zahlen_.spiele;
            besuch_(bericht_);
        }
        text.remove_prefix(ende + 1);
    }
}

Journalzahlen journalLesen(std::string_view inhalt,
                           const std::function<void(const Spielbericht&)>& besuch) {
    Journalleser leser(besuch);
    leser.zeilen(inhalt);
    if (!inhalt.empty() && !inhalt.ends_with('\n')) {
        leser.unlesbar(); // torn by a crash: the newline that would end it never came
    }
    return leser.zahlen();
}

} // namespace quirlex
