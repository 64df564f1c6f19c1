// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Journal.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace quirlex {
namespace {

using std::chrono::year_month_day;

// The reader accepts this text alone, so a line with another version counts as unreadable.
constexpr std::string_view Version = "1";
constexpr std::string_view Geloest = "gelöst";
constexpr std::string_view Gezeigt = "gezeigt";
// Bounds that no real game reaches; a larger figure is a broken line.
constexpr int MaxTipps = 99'999;
constexpr std::int64_t MaxSekunden = 999'999'999;
// The offset is kept in minutes, so the bound is 1080: "+18:00" is accepted, "+18:01" is not.
constexpr int MaxVersatzMinuten = 18 * 60;
// The last field: a checksum of everything before it, so that a line cut short anywhere, a
// line run into the next one or a byte changed on the disk is never read as a game.
constexpr std::string_view PruefFeld = " pruef=";
// 32 bits fill at most eight hexadecimal digits. The writer pads to this width and the reader cuts
// the same width off the end.
constexpr std::size_t PruefStellen = 8;

// FNV-1a, 32 bits: enough to tell a damaged line from a whole one, cheap per byte.
std::uint32_t pruefsumme(std::string_view text) noexcept {
    std::uint32_t summe = 2166136261U;
    for (const char zeichen : text) {
        // The cast matters where char is signed: a byte of "ö" would otherwise be sign-extended
        // and flip the upper 24 bits as well. The unsigned product wraps modulo 2^32, as the hash
        // needs.
        summe = (summe ^ static_cast<unsigned char>(zeichen)) * 16777619U;
    }
    return summe;
}

// Appends `zahl` with at least `stellen` digits, zeros in front. Precondition: zahl >= 0.
void ziffern(std::string& text, std::int64_t zahl, int stellen = 1) {
    // An int64_t takes at most 20 characters with its sign, so the conversion always fits and
    // needs no error check.
    char puffer[24];
    const char* const ende = std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr;
    for (auto n = ende - puffer; n < stellen; ++n) {
        text += '0';
    }
    text.append(puffer, static_cast<std::size_t>(ende - puffer));
}

// The year gets at least four digits and the reader takes exactly four, so years 0 to 9999 can be
// read back.
void datumText(std::string& text, const year_month_day& datum) {
    ziffern(text, static_cast<int>(datum.year()), 4);
    text += '-';
    ziffern(text, static_cast<unsigned>(datum.month()), 2);
    text += '-';
    ziffern(text, static_cast<unsigned>(datum.day()), 2);
}

// Reads a line from left to right; every step either takes what it expects or fails, and
// once failed the reader stays failed.
class Leser {
public:
    // The reader keeps only a view, and feld() hands out views into the same text, so the line
    // must outlive both.
    explicit Leser(std::string_view zeile) : rest_(zeile) {}

    bool gut() const noexcept { return gut_; }
    bool amEnde() const noexcept { return gut_ && rest_.empty(); }

    void wort(std::string_view erwartet) {
        if (!nimm(erwartet)) {
            gut_ = false;
        }
    }

    // Takes `text` if the rest begins with it.
    bool nimm(std::string_view text) {
        // A mismatch leaves the reader good and the text untouched, which lets a caller try an
        // alternative; wort() turns the same mismatch into failure.
        if (gut_ && rest_.starts_with(text)) {
            rest_.remove_prefix(text.size());
            return true;
        }
        return false;
    }

    // The text up to the next space or the end.
    std::string_view feld() {
        // Without a space find() gives npos, which min() turns into the length of the rest, so the
        // last field works too.
        const std::size_t ende = std::min(rest_.find(' '), rest_.size());
        const std::string_view text = rest_.substr(0, ende);
        rest_.remove_prefix(ende);
        return gut_ ? text : std::string_view{};
    }

    // Exactly `stellen` digits, or 1 to `stellen` digits without a leading zero when
    // `fest` is false.
    std::int64_t zahl(int stellen, bool fest) {
        std::size_t n = 0;
        while (n < rest_.size() && n < static_cast<std::size_t>(stellen) && rest_[n] >= '0' &&
               rest_[n] <= '9') {
            ++n;
        }
        // A lone "0" passes, "05" does not: each count has just one spelling.
        const bool fuehrendeNull = !fest && n > 1 && rest_[0] == '0';
        // The last condition refuses a number that is too long instead of splitting it: with
        // `stellen` 5, "123456" stops at n = 5 and fails on the 6.
        if (!gut_ || n == 0 || (fest && n != static_cast<std::size_t>(stellen)) || fuehrendeNull ||
            (n < rest_.size() && rest_[n] >= '0' && rest_[n] <= '9')) {
            gut_ = false;
            return 0;
        }
        std::int64_t wert = 0;
        // The callers ask for at most nine digits, so the value cannot overflow and the result
        // needs no check.
        std::from_chars(rest_.data(), rest_.data() + n, wert);
        rest_.remove_prefix(n);
        return wert;
    }

    // No step is checked singly, since a failed reader yields zeros; the test at the end catches
    // them all. It also refuses days the calendar lacks, such as 2026-02-30.
    std::optional<year_month_day> datum() {
        const auto jahr = static_cast<int>(zahl(4, true));
        wort("-");
        const auto monat = static_cast<unsigned>(zahl(2, true));
        wort("-");
        const auto tag = static_cast<unsigned>(zahl(2, true));
        const year_month_day datum{std::chrono::year{jahr}, std::chrono::month{monat},
                                   std::chrono::day{tag}};
        if (!gut_ || !datum.ok()) {
            gut_ = false;
            return std::nullopt;
        }
        return datum;
    }

    Ortszeit ortszeit() {
        Ortszeit zeit;
        // The empty date is only a placeholder: the reader has failed by then, and
        // journalZeileLesen drops the whole report.
        zeit.datum = datum().value_or(year_month_day{});
        wort("T");
        zeit.stunde = static_cast<int>(zahl(2, true));
        wort(":");
        zeit.minute = static_cast<int>(zahl(2, true));
        wort(":");
        zeit.sekunde = static_cast<int>(zahl(2, true));
        // The sign is read apart from the hours because it covers the minutes too: "-05:30" gives
        // -(5 * 60 + 30) = -330.
        const int vorzeichen = nimm("-") ? -1 : 1;
        if (vorzeichen > 0) {
            wort("+");
        }
        const auto stunden = static_cast<int>(zahl(2, true));
        wort(":");
        const auto minuten = static_cast<int>(zahl(2, true));
        zeit.versatzMinuten = vorzeichen * (stunden * 60 + minuten);
        if (zeit.stunde > 23 || zeit.minute > 59 || zeit.sekunde > 59 || minuten > 59 ||
            stunden * 60 + minuten > MaxVersatzMinuten) {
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
    // The sign comes off before the division, which would otherwise give two negative parts: -330
    // is written as '-', then 330 / 60 = 5 and 330 % 60 = 30, so "-05:30".
    const int versatz = zeit.versatzMinuten < 0 ? -zeit.versatzMinuten : zeit.versatzMinuten;
    text += zeit.versatzMinuten < 0 ? '-' : '+';
    ziffern(text, versatz / 60, 2);
    text += ':';
    ziffern(text, versatz % 60, 2);
}

} // namespace

// The allowed characters include no space and no newline, so a code stays a single field on a
// single line. An empty code is refused as well.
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

// Closes a line: the checksum covers `inhalt` only, not its own field, and the newline tells
// journalLesen that the line is whole.
std::string geprueft(std::string_view inhalt) {
    std::string zeile(inhalt);
    char hex[PruefStellen];
    const char* const ende = std::to_chars(hex, hex + PruefStellen, pruefsumme(inhalt), 16).ptr;
    zeile += PruefFeld;
    // to_chars drops leading zeros, so they are put back: "1a2b" becomes "00001a2b". The reader
    // relies on the fixed width to find where the field begins.
    zeile.append(PruefStellen - static_cast<std::size_t>(ende - hex), '0');
    zeile.append(hex, static_cast<std::size_t>(ende - hex));
    zeile += '\n';
    return zeile;
}

// The order and spelling of the fields must match journalZeileLesen step by step. The code is
// written unchecked; one that codeSchreibbar refuses gives a line that is not read back.
std::string journalZeile(const Spielbericht& bericht) {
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
        // A date begins with a digit, so a single '-' clearly means that there is none.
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

// Takes the line without its newline. The checksum is compared first, then the fields are parsed,
// then their values are checked; a failure at any stage gives nullopt.
std::optional<Spielbericht> journalZeileLesen(std::string_view zeile) {
    // The lower bound keeps the unsigned subtractions below from wrapping around.
    if (zeile.size() >= MaxZeilenLaenge || zeile.size() < PruefFeld.size() + PruefStellen) {
        return std::nullopt;
    }
    const std::size_t pruefBeginn = zeile.size() - PruefStellen;
    const std::string_view hex = zeile.substr(pruefBeginn);
    std::uint32_t summe = 0;
    const auto [hexEnde, fehler] = std::from_chars(hex.data(), hex.data() + hex.size(), summe, 16);
    const std::string_view inhalt = zeile.substr(0, pruefBeginn - PruefFeld.size());
    // from_chars stops at the first character that is no hexadecimal digit, so the end is compared
    // as well: all eight must belong to the number.
    if (fehler != std::errc{} || hexEnde != hex.data() + hex.size() ||
        zeile.substr(inhalt.size(), PruefFeld.size()) != PruefFeld || summe != pruefsumme(inhalt)) {
        return std::nullopt;
    }
    Leser leser(inhalt);
    Spielbericht bericht;
    leser.wort("version=");
    leser.wort(Version);
    leser.wort(" ende=");
    bericht.ende = leser.ortszeit();
    leser.wort(" code=");
    const std::string_view code = leser.feld();
    leser.wort(" tag=");
    // A damaged date also leaves `tag` empty, but it fails the reader, so it is never taken for a
    // game without a date.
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
    // Failure sticks, so this one check answers for all the steps above; it also refuses text left
    // over after the seconds.
    if (!leser.amEnde() || !codeSchreibbar(code) || (ausgang != Geloest && ausgang != Gezeigt)) {
        return std::nullopt;
    }
    bericht.code = code;
    bericht.ausgang = ausgang == Geloest ? Ausgang::Geloest : Ausgang::Gezeigt;
    // A solved game took one to three tests, while a shown solution comes only after the third.
    const bool testsPassen = bericht.ausgang == Ausgang::Geloest
                                 ? bericht.tests >= 1 && bericht.tests <= 3
                                 : bericht.tests == 3;
    // The digit widths read above, five and nine, just fit these two bounds; raising a bound means
    // widening its field too.
    if (!testsPassen || bericht.tipps > MaxTipps || bericht.sekunden > MaxSekunden) {
        return std::nullopt;
    }
    return bericht;
}

// Visits the readable games in file order and returns how many lines were passed over. A damaged
// line costs only itself, and an empty one counts as damaged.
std::size_t journalLesen(std::string_view inhalt,
                         const std::function<void(const Spielbericht&)>& besuch) {
    std::size_t uebersprungen = 0;
    while (!inhalt.empty()) {
        const std::size_t ende = inhalt.find('\n');
        // The last line without a newline is skipped even if its checksum fits.
        if (ende == std::string_view::npos) {
            ++uebersprungen; // torn by a crash: the newline that would end it never came
            break;
        }
        if (const std::optional<Spielbericht> bericht = journalZeileLesen(inhalt.substr(0, ende))) {
            // The report lives only for this call; a visitor that wants to keep it must copy it.
            besuch(*bericht);
        } else {
            ++uebersprungen;
        }
        inhalt.remove_prefix(ende + 1);
    }
    return uebersprungen;
}

} // namespace quirlex
