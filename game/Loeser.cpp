#include "game/Loeser.h"

#include "game/GleicherWert.h"
#include "runtime/NumberText.h"
#include "term/Bruch.h"
#include "term/Klammern.h"
#include "term/Stapelrechnung.h"

#include <algorithm>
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
        arten_.assign(teile.begin(), teile.end());
        std::sort(arten_.begin(), arten_.end());
        for (std::size_t i = 0; i < arten_.size();) {
            const std::size_t gleich =
                std::upper_bound(arten_.begin() + i, arten_.end(), arten_[i]) - arten_.begin();
            anzahl_.push_back(static_cast<int>(gleich - i));
            arten_.erase(arten_.begin() + i + 1, arten_.begin() + gleich);
            ++i;
        }
        zaehlbar_ = true;
        for (std::size_t art = 0; art < arten_.size(); ++art) {
            const std::string& a = arten_[art];
            const bool zahl = isNumeric(a);
            const bool binaer = a == "+" || a == "*" || a == "/" || a == ":" || a == "^";
            zaehlbar_ = zaehlbar_ && (zahl || a.size() == 1);
            const bool vorZahl = !zahl && !a.empty() && !istZu(a.front());
            zahlen_ += zahl ? anzahl_[art] : 0;
            binaere_ += binaer ? anzahl_[art] : 0;
            vorZahlen_ += vorZahl ? anzahl_[art] : 0;
            istZahl_.push_back(zahl);
            istBinaer_.push_back(binaer);
            istVorZahl_.push_back(vorZahl);
        }
        // The row's bracket counts are the same in every order, and so is Term's balancing.
        std::ptrdiff_t auf = 0;
        std::ptrdiff_t zu = 0;
        std::size_t zeichen = 0;
        for (const std::string& teil : teile) {
            auf += std::count_if(teil.begin(), teil.end(), istAuf);
            zu += std::count_if(teil.begin(), teil.end(), istZu);
            zeichen += teil.size();
        }
        vorne_ = static_cast<std::size_t>(std::max<std::ptrdiff_t>(zu - auf, 0));
        hinten_ = static_cast<std::size_t>(std::max<std::ptrdiff_t>(auf - zu, 0));
        text_.assign(vorne_ + zeichen + hinten_, '(');
        teilt_ = std::any_of(teile.begin(), teile.end(), [](const std::string& teil) {
            return teil.find_first_of("/:") != std::string::npos;
        });
    }

    // Calls besuch(exakt) for every row that passes the check, in ascending order, with
    // the row's exact value, or nullopt where Term must judge the row; reihe() and text()
    // then describe the row.
    template <typename Besuch> void laufen(Besuch&& besuch) {
        Lage& start = lagen_[0];
        start.zerlegung = Zerlegung{};
        start.begonnen = false;
        start.exakt = true;
        neu_.clear();
        for (std::size_t p = 0; p < vorne_; ++p) {
            if (!lesen(start.zerlegung, '(')) {
                return;
            }
        }
        rechnen(start);
        schritt(0, besuch);
    }

    Reihe reihe() const {
        Reihe r;
        for (std::size_t s = 0; s < r.size(); ++s) {
            r[s] = arten_[wahl_[s]];
        }
        return r;
    }

    // The captions joined, as the test joins them.
    std::string text() const {
        std::string t;
        for (const std::uint8_t art : wahl_) {
            t += arten_[art];
        }
        return t;
    }

private:
    enum class Art : std::uint8_t { Keine, Auf, Zu, Operator, Zahl };

    // A token of the row: its kind, its operator, and where its text stands in text_.
    struct Token {
        Art art;
        char op;
        std::size_t anfang;
        std::size_t laenge;
    };

    // How far Term's splitting and checking have read a prefix of the row.
    struct Zerlegung {
        std::size_t laenge = 0; // characters of text_ read
        std::size_t zahlAnfang = 0;
        bool zahlOffen = false; // a token from zahlAnfang that digits or commas may extend
        Art vorige = Art::Keine;
        int offen = 0; // brackets open
        bool minusKlammer = false;
    };

    // A prefix read, with the exact evaluation of its tokens.
    struct Lage {
        Zerlegung zerlegung;
        bool begonnen = false; // whether `rechnung` has had its first token
        bool exakt = true;     // whether `rechnung` still follows the row
        Stapelrechnung<BruchArithmetik> rechnung;
    };

    // A piece is read on a copy of the splitting state alone; only a piece that passes gets
    // the evaluation stacks copied and its tokens computed.
    template <typename Besuch> void schritt(std::size_t slot, Besuch& besuch) {
        if (slot == wahl_.size()) {
            Lage& lage = lagen_[slot];
            Zerlegung& z = lage.zerlegung;
            neu_.clear();
            for (std::size_t p = 0; p < hinten_; ++p) {
                if (!lesen(z, ')')) {
                    return;
                }
            }
            if (z.zahlOffen && !zahlSchliessen(z, z.laenge)) {
                return;
            }
            if (z.vorige == Art::Keine || z.vorige == Art::Operator) {
                return;
            }
            rechnen(lage);
            if (!teilt_ && lage.exakt && lage.rechnung.beenden()) {
                besuch(std::optional<Bruch>(lage.rechnung.ergebnis()));
            } else {
                besuch(std::optional<Bruch>());
            }
            return;
        }
        for (std::size_t art = 0; art < arten_.size(); ++art) {
            if (anzahl_[art] == 0) {
                continue;
            }
            Zerlegung z = lagen_[slot].zerlegung;
            neu_.clear();
            if (!lesen(z, arten_[art])) {
                continue;
            }
            --anzahl_[art];
            zahlen_ -= istZahl_[art];
            binaere_ -= istBinaer_[art];
            vorZahlen_ -= istVorZahl_[art];
            if (!zaehlbar_ || moeglich(z)) {
                Lage& lage = lagen_[slot + 1];
                lage.zerlegung = z;
                lage.begonnen = lagen_[slot].begonnen;
                lage.exakt = lagen_[slot].exakt;
                lage.rechnung = lagen_[slot].rechnung; // reuses the stacks' memory
                rechnen(lage);
                wahl_[slot] = static_cast<std::uint8_t>(art);
                schritt(slot + 1, besuch);
            }
            ++anzahl_[art];
            zahlen_ += istZahl_[art];
            binaere_ += istBinaer_[art];
            vorZahlen_ += istVorZahl_[art];
        }
    }

    // Whether the pieces left can still complete the row, counted where every piece is one
    // number or one character. Each operator token is followed by a number token before the
    // next operator token (after "(" come only "(" or a number), and so is a row that waits
    // for an operand now; a "-" may be a sign and is not counted there. And every piece but
    // a number or a closing bracket has a number piece somewhere behind it: an operator, a
    // "(", a sign, or a comma within a number.
    bool moeglich(const Zerlegung& z) const noexcept {
        const bool zahlBegonnen =
            z.zahlOffen && (text_[z.zahlAnfang] != '-' || z.laenge - z.zahlAnfang > 1);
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

    // One character at position z.laenge, as Term's splitting reads it; false when the
    // text can no longer be valid. The tokens it ends go to neu_.
    bool lesen(Zerlegung& z, char c) {
        if (c == '.') {
            c = ',';
        }
        const std::size_t p = z.laenge;
        text_[p] = c;
        ++z.laenge;
        if (p == 1) {
            z.minusKlammer = text_[0] == '-' && c == '(';
        }
        if (z.zahlOffen) {
            if (isDigit(c) || c == ',') {
                return true;
            }
            if (!zahlSchliessen(z, p)) {
                return false;
            }
        }
        if (istAuf(c)) {
            return token(z, {Art::Auf, 0, p, 1});
        }
        if (istZu(c)) {
            return token(z, {Art::Zu, 0, p, 1});
        }
        if (c == '*' || c == '+' || c == '^') {
            return token(z, {Art::Operator, c, p, 1});
        }
        if (c == '/' || c == ':') {
            return token(z, {Art::Operator, '/', p, 1});
        }
        if (c == '-' &&
            (z.minusKlammer || (p > 0 && (isDigit(text_[p - 1]) || text_[p - 1] == ')')))) {
            return token(z, {Art::Operator, '-', p, 1});
        }
        // A number token begins; one that begins otherwise is no number. A "-" at the very
        // start stays open until the next character shows whether the row begins with "-(":
        // the token is the operator "-" then, as a lone "-" always is.
        if (c != '-' && !isDigit(c)) {
            return false;
        }
        z.zahlOffen = true;
        z.zahlAnfang = p;
        return true;
    }

    // The open number token ends before position `ende`.
    bool zahlSchliessen(Zerlegung& z, std::size_t ende) {
        z.zahlOffen = false;
        const std::size_t laenge = ende - z.zahlAnfang;
        const std::string_view zahl = std::string_view(text_).substr(z.zahlAnfang, laenge);
        if (zahl == "-") {
            return token(z, {Art::Operator, '-', z.zahlAnfang, 1});
        }
        return isNumeric(zahl) && token(z, {Art::Zahl, 0, z.zahlAnfang, laenge});
    }

    // The next token of the row, checked against the one before it as Term's check does.
    bool token(Zerlegung& z, const Token& t) {
        if (z.vorige == Art::Keine) {
            if (t.art == Art::Operator && !z.minusKlammer) {
                return false;
            }
        } else {
            const bool endetOperand = z.vorige == Art::Zahl || z.vorige == Art::Zu;
            const bool beginntOperand = t.art == Art::Zahl || t.art == Art::Auf;
            if (endetOperand == beginntOperand) {
                return false;
            }
        }
        if (t.art == Art::Auf) {
            ++z.offen;
        } else if (t.art == Art::Zu) {
            if (z.offen == 0) {
                return false;
            }
            --z.offen;
        }
        z.vorige = t.art;
        neu_.push_back(t);
        return true;
    }

    // Evaluates the tokens in neu_ exactly, on top of what `lage` holds.
    void rechnen(Lage& lage) {
        for (const Token& t : neu_) {
            if (!lage.exakt) {
                return;
            }
            if (!lage.begonnen) {
                lage.rechnung.beginnen(lage.zerlegung.minusKlammer);
                lage.begonnen = true;
            }
            switch (t.art) {
            case Art::Zahl: {
                const std::optional<Bruch> wert =
                    Bruch::lesen(std::string_view(text_).substr(t.anfang, t.laenge));
                lage.exakt = wert.has_value();
                if (wert) {
                    lage.rechnung.zahl(*wert);
                }
                break;
            }
            case Art::Auf:
                lage.rechnung.auf();
                break;
            case Art::Zu:
                lage.exakt = lage.rechnung.zu();
                break;
            default:
                lage.exakt = lage.rechnung.op(t.op);
            }
        }
    }

    std::vector<std::string> arten_; // the distinct captions, ascending
    std::vector<int> anzahl_;        // how many of each are left
    std::vector<bool> istZahl_;      // by kind: a number text
    std::vector<bool> istBinaer_;    // by kind: an operator that is never a sign
    std::vector<bool> istVorZahl_;   // by kind: neither a number nor a closing bracket
    bool zaehlbar_ = false;          // every kind is one number or one character
    int zahlen_ = 0;                 // number pieces left
    int binaere_ = 0;                // pieces left of the kinds in istBinaer_
    int vorZahlen_ = 0;              // pieces left of the kinds in istVorZahl_
    std::size_t vorne_ = 0;          // "(" that balancing puts in front
    std::size_t hinten_ = 0;         // ")" that it appends
    std::string text_;               // the row read so far, balancing included
    // Rows with a division are left to Term: a divisor that is not exactly 0 can be 0 after
    // the rounding of Wert, and then the row is not valid.
    bool teilt_ = false;
    std::array<std::uint8_t, 11> wahl_{};
    std::array<Lage, 12> lagen_; // by slot: the row read up to it
    std::vector<Token> neu_;     // the tokens that the last piece read ended
};

// The test's verdict for a row whose exact value, if it has one, is `exakt`: the exact
// comparison of gleicherWert when both values exist, gleicherWert on the row's Term otherwise.
bool angenommen(const Reihenwalk& walk, const std::optional<Bruch>& exakt,
                const std::optional<Bruch>& ziel, const Term& raetsel) {
    if (exakt && ziel) {
        return *exakt == *ziel;
    }
    Term versuch;
    versuch.STerm(walk.text());
    return versuch.IstGueltig() && gleicherWert(versuch, raetsel);
}

} // namespace

std::vector<Reihe> Loesungen(const std::array<std::string, 11>& teile, const Term& raetsel) {
    std::vector<Reihe> loesungen;
    Reihenwalk walk(teile);
    const std::optional<Bruch> ziel = raetsel.ExakterWert();
    walk.laufen([&](const std::optional<Bruch>& exakt) {
        if (angenommen(walk, exakt, ziel, raetsel)) {
            loesungen.push_back(walk.reihe());
        }
    });
    return loesungen;
}

void GueltigeReihen(const std::array<std::string, 11>& teile,
                    const std::function<void(const Reihe&)>& besuch) {
    Reihenwalk walk(teile);
    walk.laufen([&](const std::optional<Bruch>& exakt) {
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
