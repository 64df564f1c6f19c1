// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver/Auswertung.h"
#include "solver/Loeser.h"
#include "solver/Zerlegung.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quirlex::loeser {

// A depth-first walk over the distinct rows of the pieces, kinds in ascending order. One
// row is followed piece by piece: each piece's characters are read as Term splits and
// checks them (Zerlegung), which cuts off a prefix that no valid term can begin with; a
// piece that passes has the tokens it ended computed exactly (Auswertung), on a copy of
// the evaluation before it, so that all rows of a prefix share it; a count of the pieces
// left (moeglich) cuts off a prefix that no valid row can complete. At the row's end come
// Term's balancing brackets and the last checks.
class Reihenwalk {
public:
    explicit Reihenwalk(const std::array<std::string, 11>& teile);

    // Calls besuch(exakt) for every row that passes the check, in ascending order, with
    // the row's exact value, or nullopt where Term must judge the row; reihe() and text()
    // then describe the row. The walk ends early when besuch returns false.
    template <typename Besuch> void laufen(Besuch&& besuch) {
        Lage& start = lagen_[0];
        start.zerlegung = Zerlegung{};
        start.auswertung = 0;
        auswertungen_[0] = Auswertung{};
        auswertungen_[0].exakt = rechnet_;
        neu_.clear();
        for (std::size_t p = 0; p < vorne_; ++p) {
            if (!start.zerlegung.lesen('(', neu_)) {
                return;
            }
        }
        auswertungen_[0].rechnen(neu_, start.zerlegung.minusKlammer);
        schritt(0, besuch);
    }

    Reihe reihe() const;
    // The captions joined, as the test joins them.
    std::string text() const;

private:
    // A kind of piece: its caption, how many of it are left, and how moeglich counts it.
    struct Teilart {
        std::string text;
        int anzahl = 0;
        bool zahl = false;    // a number text
        bool binaer = false;  // an operator that is never a sign
        bool vorZahl = false; // neither a number nor a closing bracket
    };

    // A prefix read: how it splits, and where its evaluation stands in auswertungen_. A
    // piece that ends no token, such as a number, leaves the evaluation as it was.
    struct Lage {
        Zerlegung zerlegung;
        std::size_t auswertung = 0;
    };

    // A piece is read on the splitting state alone; only a piece that passes gets its
    // tokens computed.
    template <typename Besuch> bool schritt(std::size_t slot, Besuch& besuch) {
        const Lage& vorher = lagen_[slot];
        if (slot == wahl_.size()) {
            return abschliessen(vorher, besuch);
        }
        Lage& lage = lagen_[slot + 1];
        // The kinds left, lowest first; the loop puts back each piece that it takes.
        for (unsigned frei = uebrig_; frei != 0; frei &= frei - 1) {
            const auto a = static_cast<std::size_t>(std::countr_zero(frei));
            lage.zerlegung = vorher.zerlegung;
            neu_.clear();
            if (!lage.zerlegung.lesen(arten_[a].text, neu_)) {
                continue;
            }
            nehmen(a, -1);
            if (!zaehlbar_ || moeglich(lage.zerlegung)) {
                lage.auswertung = fortsetzen(vorher.auswertung, slot + 1, lage.zerlegung);
                wahl_[slot] = static_cast<std::uint8_t>(a);
                if (!schritt(slot + 1, besuch)) {
                    nehmen(a, 1);
                    return false;
                }
            }
            nehmen(a, 1);
        }
        return true;
    }

    // The end of a full row: Term's balancing brackets, then the last checks.
    template <typename Besuch> bool abschliessen(const Lage& lage, Besuch& besuch) {
        Zerlegung z = lage.zerlegung;
        neu_.clear();
        for (std::size_t p = 0; p < hinten_; ++p) {
            if (!z.lesen(')', neu_)) {
                return true;
            }
        }
        if ((z.zahlOffen && !z.zahlSchliessen(neu_)) || !z.endetMitOperand()) {
            return true;
        }
        return besuch(auswertungen_[fortsetzen(lage.auswertung, Schluss, z)].ergebnis());
    }

    // The evaluation after the tokens in neu_: the one at `von` where they change nothing,
    // else auswertungen_[nach], which becomes a copy of it with the tokens computed.
    std::size_t fortsetzen(std::size_t von, std::size_t nach, const Zerlegung& z) {
        if (neu_.empty() || !auswertungen_[von].exakt) {
            return von;
        }
        auswertungen_[nach] = auswertungen_[von]; // reuses the stacks' memory
        auswertungen_[nach].rechnen(neu_, z.minusKlammer);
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
    Tokens neu_; // the tokens that the last piece read ended
};

} // namespace quirlex::loeser
