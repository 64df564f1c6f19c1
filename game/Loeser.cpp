// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Loeser.h"

#include "game/GleicherWert.h"
#include "runtime/NumberText.h"
#include "term/Dezimal.h"
#include "term/FesterStapel.h"
#include "term/Klammern.h"
#include "term/Stapelrechnung.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quirlex {
namespace {

// A depth-first walk over the distinct rows of the pieces, kinds in ascending order, that
// reads each row as Term splits, checks and evaluates it, one character at a time: a prefix
// that no valid term can begin with is cut off at once, and the exact value is built along
// the way, shared by all rows of a prefix. Every cut is one that Term's check makes for the
// whole text (a token that cannot be a number, a closing bracket too many, two neighbours
// that may not meet, a leading operator), or a count of the pieces left that no valid row
// can miss (moeglich).
class Reihenwalk {
public:
    explicit Reihenwalk(const std::array<std::string, 11>& teile) {
        std::array<std::string, 11> sortiert = teile;
        std::sort(sortiert.begin(), sortiert.end());
        zaehlbar_ = true;
        for (std::size_t i = 0; i < sortiert.size();) {
            const auto gleich = static_cast<std::size_t>(
                std::upper_bound(sortiert.begin() + i, sortiert.end(), sortiert[i]) -
                sortiert.begin());
            const std::string& a = sortiert[i];
            Teilart art;
            art.text = a;
            art.anzahl = static_cast<int>(gleich - i);
            art.zahl = isNumeric(a);
            art.binaer = a == "+" || a == "*" || a == "/" || a == ":" || a == "^";
            art.vorZahl = !art.zahl && !a.empty() && !istZu(a.front());
            zaehlbar_ = zaehlbar_ && (art.zahl || a.size() == 1);
            zahlen_ += art.zahl ? art.anzahl : 0;
            binaere_ += art.binaer ? art.anzahl : 0;
            vorZahlen_ += art.vorZahl ? art.anzahl : 0;
            uebrig_ |= 1u << arten_.size();
            arten_.push_back(std::move(art));
            i = gleich;
        }
        // The row's bracket counts are the same in every order, and so is Term's balancing.
        std::ptrdiff_t auf = 0;
        std::ptrdiff_t zu = 0;
        std::size_t zeichen = 0;
        std::size_t laengstes = 0;
        for (const std::string& teil : teile) {
            auf += std::count_if(teil.begin(), teil.end(), istAuf);
            zu += std::count_if(teil.begin(), teil.end(), istZu);
            zeichen += teil.size();
            laengstes = std::max(laengstes, teil.size());
        }
        vorne_ = static_cast<std::size_t>(std::max<std::ptrdiff_t>(zu - auf, 0));
        hinten_ = static_cast<std::size_t>(std::max<std::ptrdiff_t>(auf - zu, 0));
        // Every token takes a character and puts at most one entry on either stack, and a
        // row that begins with "-(" one value more.
        rechnet_ = vorne_ + zeichen + hinten_ < Kapazitaet;
        // A character ends at most a number token and itself.
        neu_.reserve(std::max({laengstes, vorne_, hinten_}) + 1);
    }

    // Calls besuch(exakt) for every row that passes the check, in ascending order, with
    // the row's exact value, or nullopt where Term must judge the row; reihe() and text()
    // then describe the row.
    template <typename Besuch> void laufen(Besuch&& besuch) {
        Lage& start = lagen_[0];
        start.zerlegung = Zerlegung{};
        start.auswertung = 0;
        auswertungen_[0] = Auswertung{};
        auswertungen_[0].exakt = rechnet_;
        neu_.clear();
        for (std::size_t p = 0; p < vorne_; ++p) {
            if (!lesen(start.zerlegung, '(')) {
                return;
            }
        }
        rechnen(auswertungen_[0], start.zerlegung);
        schritt(0, besuch);
    }

    Reihe reihe() const {
        Reihe r;
        for (std::size_t s = 0; s < r.size(); ++s) {
            r[s] = arten_[wahl_[s]].text;
        }
        return r;
    }

    // The captions joined, as the test joins them.
    std::string text() const {
        std::string t;
        for (const std::uint8_t art : wahl_) {
            t += arten_[art].text;
        }
        return t;
    }

private:
    // A kind of piece: its caption, how many of it are left, and how moeglich counts it.
    struct Teilart {
        std::string text;
        int anzahl = 0;
        bool zahl = false;    // a number text
        bool binaer = false;  // an operator that is never a sign
        bool vorZahl = false; // neither a number nor a closing bracket
    };

    enum class Art : std::uint8_t { Keine, Auf, Zu, Operator, Zahl };

    // A token of the row: its kind, its operator, and a number's exact value where the
    // number has one.
    struct Token {
        Art art;
        char op = 0;
        std::optional<Dezimal> wert;
    };

    // How much of a number token is read, in the order that a valid one passes: "-", the
    // digits before the comma, the comma, the digits after it.
    enum class Zahlteil : std::uint8_t { Vorzeichen, Ganz, Komma, Bruchteil };

    // A number token in reading, with its digits as one integer while they fit Dezimal.
    struct Zahlstand {
        Zahlteil teil = Zahlteil::Vorzeichen;
        bool negativ = false;
        bool zuGross = false;
        std::uint8_t stellen = 0; // digits after the comma, up to one more than Dezimal has
        std::int64_t ziffern = 0;
    };

    // How far Term's splitting and checking have read a prefix of the row.
    struct Zerlegung {
        std::uint32_t laenge = 0; // characters read, balancing included
        char letztes = 0;         // the last of them
        bool zahlOffen = false;   // a number token that digits or commas may extend
        Art vorige = Art::Keine;
        bool minusKlammer = false;
        std::int32_t offen = 0; // brackets open
        Zahlstand zahl;         // the open number token
    };

    // Stacks for rows of fewer characters, which every game row is; a longer row is left
    // to Term.
    static constexpr std::size_t Kapazitaet = 48;
    template <typename T> using Stapel = FesterStapel<T, Kapazitaet>;

    // The exact evaluation of a prefix's tokens. A row with a division gets no value here
    // and is left to Term: a divisor that is not exactly 0 can be 0 after the rounding of
    // Wert, and then the row is not valid.
    struct Auswertung {
        bool begonnen = false; // whether `rechnung` has had its first token
        bool exakt = true;     // whether `rechnung` still follows the row
        Stapelrechnung<DezimalArithmetik, Stapel> rechnung;
    };

    // A prefix read: how it splits, and where its evaluation stands in auswertungen_. A
    // piece that ends no token, such as a number, leaves the evaluation as it was.
    struct Lage {
        Zerlegung zerlegung;
        std::size_t auswertung = 0;
    };

    // A piece is read on the splitting state alone; only a piece that passes gets its
    // tokens computed, on a copy of the evaluation before it.
    template <typename Besuch> void schritt(std::size_t slot, Besuch& besuch) {
        const Lage& vorher = lagen_[slot];
        if (slot == wahl_.size()) {
            abschliessen(vorher, besuch);
            return;
        }
        Lage& lage = lagen_[slot + 1];
        // The kinds left, lowest first; the loop puts back each piece that it takes.
        for (unsigned frei = uebrig_; frei != 0; frei &= frei - 1) {
            const auto a = static_cast<std::size_t>(std::countr_zero(frei));
            Teilart& art = arten_[a];
            lage.zerlegung = vorher.zerlegung;
            neu_.clear();
            if (!lesen(lage.zerlegung, art.text)) {
                continue;
            }
            nehmen(a, -1);
            if (!zaehlbar_ || moeglich(lage.zerlegung)) {
                lage.auswertung = fortsetzen(vorher.auswertung, slot + 1, lage.zerlegung);
                wahl_[slot] = static_cast<std::uint8_t>(a);
                schritt(slot + 1, besuch);
            }
            nehmen(a, 1);
        }
    }

    // The end of a full row: Term's balancing brackets, then the last checks.
    template <typename Besuch> void abschliessen(const Lage& lage, Besuch& besuch) {
        Zerlegung z = lage.zerlegung;
        neu_.clear();
        for (std::size_t p = 0; p < hinten_; ++p) {
            if (!lesen(z, ')')) {
                return;
            }
        }
        if (z.zahlOffen && !zahlSchliessen(z)) {
            return;
        }
        if (z.vorige == Art::Keine || z.vorige == Art::Operator) {
            return;
        }
        Auswertung& ende = auswertungen_[fortsetzen(lage.auswertung, Schluss, z)];
        if (ende.exakt && ende.rechnung.beenden()) {
            besuch(std::optional<Dezimal>(ende.rechnung.ergebnis()));
        } else {
            besuch(std::optional<Dezimal>());
        }
    }

    // The evaluation after the tokens in neu_: the one at `von` where they change nothing,
    // else auswertungen_[nach], which becomes a copy of it with the tokens computed.
    std::size_t fortsetzen(std::size_t von, std::size_t nach, const Zerlegung& z) {
        if (neu_.empty() || !auswertungen_[von].exakt) {
            return von;
        }
        auswertungen_[nach] = auswertungen_[von]; // reuses the stacks' memory
        rechnen(auswertungen_[nach], z);
        return nach;
    }

    // Takes a piece of kind a from the pieces left (um -1) or puts it back (um 1).
    void nehmen(std::size_t a, int um) noexcept {
        Teilart& art = arten_[a];
        art.anzahl += um;
        if (art.anzahl == 0) {
            uebrig_ &= ~(1u << a);
        } else {
            uebrig_ |= 1u << a;
        }
        zahlen_ += art.zahl ? um : 0;
        binaere_ += art.binaer ? um : 0;
        vorZahlen_ += art.vorZahl ? um : 0;
    }

    // Whether the pieces left can still complete the row, counted where every piece is one
    // number or one character. Each operator token is followed by a number token before the
    // next operator token (after "(" come only "(" or a number), and so is a row that waits
    // for an operand now; a "-" may be a sign and is not counted there. And every piece but
    // a number or a closing bracket has a number piece somewhere behind it: an operator, a
    // "(", a sign, or a comma within a number.
    bool moeglich(const Zerlegung& z) const noexcept {
        const bool zahlBegonnen = z.zahlOffen && z.zahl.teil != Zahlteil::Vorzeichen;
        const bool wartet = !zahlBegonnen && z.vorige != Art::Zahl && z.vorige != Art::Zu;
        const int noetig = std::max(binaere_ + (wartet ? 1 : 0), vorZahlen_ > 0 ? 1 : 0);
        return noetig <= zahlen_;
    }

    bool lesen(Zerlegung& z, std::string_view teil) {
        for (const char c : teil) {
            if (!lesen(z, c)) {
                return false;
            }
        }
        return true;
    }

    // One more character, as Term's splitting reads it; false when the text can no longer
    // be valid. The tokens it ends go to neu_.
    bool lesen(Zerlegung& z, char c) {
        if (c == '.') {
            c = ',';
        }
        const char voriges = z.letztes;
        const std::size_t p = z.laenge;
        ++z.laenge;
        z.letztes = c;
        if (p == 1) {
            z.minusKlammer = voriges == '-' && c == '(';
        }
        if (z.zahlOffen) {
            if (isDigit(c) || c == ',') {
                return weiterlesen(z.zahl, c);
            }
            if (!zahlSchliessen(z)) {
                return false;
            }
        }
        if (istAuf(c)) {
            return token(z, Art::Auf);
        }
        if (istZu(c)) {
            return token(z, Art::Zu);
        }
        if (c == '*' || c == '+' || c == '^') {
            return token(z, Art::Operator, c);
        }
        if (c == '/' || c == ':') {
            return token(z, Art::Operator, '/');
        }
        if (c == '-' && (z.minusKlammer || (p > 0 && (isDigit(voriges) || voriges == ')')))) {
            return token(z, Art::Operator, '-');
        }
        // A number token begins; one that begins otherwise is no number. A "-" at the very
        // start stays open until the next character shows whether the row begins with "-(":
        // the token is the operator "-" then, as a lone "-" always is.
        if (c != '-' && !isDigit(c)) {
            return false;
        }
        z.zahlOffen = true;
        z.zahl = Zahlstand{};
        z.zahl.negativ = c == '-';
        return z.zahl.negativ || weiterlesen(z.zahl, c);
    }

    // A digit or comma of the open number token; false once the token can no longer be a
    // number, whatever follows: a comma without digits before it, or a second one.
    static bool weiterlesen(Zahlstand& zahl, char c) noexcept {
        if (c == ',') {
            if (zahl.teil != Zahlteil::Ganz) {
                return false;
            }
            zahl.teil = Zahlteil::Komma;
            return true;
        }
        if (zahl.teil == Zahlteil::Vorzeichen) {
            zahl.teil = Zahlteil::Ganz;
        } else if (zahl.teil == Zahlteil::Komma) {
            zahl.teil = Zahlteil::Bruchteil;
        }
        if (zahl.teil == Zahlteil::Bruchteil && zahl.stellen <= Dezimal::MaxStellen) {
            ++zahl.stellen;
        }
        // Past Dezimal's places, stellen counts no further.
        zahl.zuGross = zahl.zuGross || zahl.stellen > Dezimal::MaxStellen ||
                       __builtin_mul_overflow(zahl.ziffern, 10, &zahl.ziffern) ||
                       __builtin_add_overflow(zahl.ziffern, c - '0', &zahl.ziffern);
        return true;
    }

    // The open number token ends before the last character read.
    bool zahlSchliessen(Zerlegung& z) {
        z.zahlOffen = false;
        const Zahlstand& zahl = z.zahl;
        switch (zahl.teil) {
        case Zahlteil::Vorzeichen:
            return token(z, Art::Operator, '-');
        case Zahlteil::Komma:
            return false; // "5," is no number
        default:
            if (!folgt(z, Art::Zahl)) {
                return false;
            }
            // Built in place: a copy of a token just written stalls the processor.
            Token& t = neu_.emplace_back(Art::Zahl);
            if (!zahl.zuGross) {
                t.wert = Dezimal::aus(zahl.negativ ? -zahl.ziffern : zahl.ziffern, zahl.stellen);
            }
            return true;
        }
    }

    // A token other than a number.
    bool token(Zerlegung& z, Art art, char op = 0) {
        if (!folgt(z, art)) {
            return false;
        }
        neu_.emplace_back(art, op);
        return true;
    }

    // Whether a token of `art` may come next, checked against the one before it as Term's
    // check does; if so, it becomes the one before the next.
    static bool folgt(Zerlegung& z, Art art) noexcept {
        if (z.vorige == Art::Keine) {
            if (art == Art::Operator && !z.minusKlammer) {
                return false;
            }
        } else {
            const bool endetOperand = z.vorige == Art::Zahl || z.vorige == Art::Zu;
            const bool beginntOperand = art == Art::Zahl || art == Art::Auf;
            if (endetOperand == beginntOperand) {
                return false;
            }
        }
        if (art == Art::Auf) {
            ++z.offen;
        } else if (art == Art::Zu) {
            if (z.offen == 0) {
                return false;
            }
            --z.offen;
        }
        z.vorige = art;
        return true;
    }

    // Evaluates the tokens in neu_ exactly, on top of what `a` holds; z is the splitting
    // after them.
    void rechnen(Auswertung& a, const Zerlegung& z) {
        for (const Token& t : neu_) {
            if (!a.exakt) {
                return;
            }
            if (!a.begonnen) {
                a.rechnung.beginnen(z.minusKlammer);
                a.begonnen = true;
            }
            switch (t.art) {
            case Art::Zahl:
                a.exakt = t.wert.has_value();
                if (t.wert) {
                    a.rechnung.zahl(*t.wert);
                }
                break;
            case Art::Auf:
                a.rechnung.auf();
                break;
            case Art::Zu:
                a.exakt = a.rechnung.zu();
                break;
            default:
                a.exakt = a.rechnung.op(t.op);
            }
        }
    }

    std::vector<Teilart> arten_; // the distinct captions, ascending
    unsigned uebrig_ = 0;        // bit a: a piece of arten_[a] is left
    bool zaehlbar_ = false;      // every kind is one number or one character
    int zahlen_ = 0;             // number pieces left
    int binaere_ = 0;            // pieces left of the kinds that are binaer
    int vorZahlen_ = 0;          // pieces left of the kinds that are vorZahl
    std::size_t vorne_ = 0;      // "(" that balancing puts in front
    std::size_t hinten_ = 0;     // ")" that it appends
    bool rechnet_ = false;       // whether the rows fit the stacks
    std::array<std::uint8_t, 11> wahl_{};
    std::array<Lage, 12> lagen_; // by slot: the row read up to it
    // By slot: the evaluation that the piece before it computed; the last for the row's end.
    static constexpr std::size_t Schluss = 12;
    std::array<Auswertung, Schluss + 1> auswertungen_;
    std::vector<Token> neu_; // the tokens that the last piece read ended
};

// The puzzle's value as the test compares it: exactly when it has an exact value. A row's
// Dezimal can equal it only where it is a Dezimal itself.
struct Ziel {
    bool exakt = false;
    std::optional<Dezimal> dezimal;
};

Ziel zielVon(const Term& raetsel) {
    const std::optional<Bruch> wert = raetsel.ExakterWert();
    return {wert.has_value(), wert ? Dezimal::aus(*wert) : std::nullopt};
}

// The test's verdict for a row whose exact value, if it has one, is `exakt`: the exact
// comparison of gleicherWert when both values exist, gleicherWert on the row's Term otherwise.
bool angenommen(const Reihenwalk& walk, const std::optional<Dezimal>& exakt, const Ziel& ziel,
                const Term& raetsel) {
    if (exakt && ziel.exakt) {
        return ziel.dezimal && *exakt == *ziel.dezimal;
    }
    Term versuch;
    versuch.STerm(walk.text());
    return versuch.IstGueltig() && gleicherWert(versuch, raetsel);
}

} // namespace

std::vector<Reihe> Loesungen(const std::array<std::string, 11>& teile, const Term& raetsel) {
    std::vector<Reihe> loesungen;
    Reihenwalk walk(teile);
    const Ziel ziel = zielVon(raetsel);
    walk.laufen([&](const std::optional<Dezimal>& exakt) {
        if (angenommen(walk, exakt, ziel, raetsel)) {
            loesungen.push_back(walk.reihe());
        }
    });
    return loesungen;
}

void GueltigeReihen(const std::array<std::string, 11>& teile,
                    const std::function<void(const Reihe&)>& besuch) {
    Reihenwalk walk(teile);
    walk.laufen([&](const std::optional<Dezimal>& exakt) {
        Term versuch;
        if (!exakt) {
            // Without an exact value, only Term knows whether the row evaluates at all.
            versuch.STerm(walk.text());
        }
        if (exakt || versuch.IstGueltig()) {
            besuch(walk.reihe());
        }
    });
}

} // namespace quirlex
