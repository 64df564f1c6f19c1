// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace quirlex {
namespace {

// Random event sequences against the invariants of the game, checked after every event:
// `Platz` and `Belegung` are inverse, a placed tile lies on its slot and a tile on the rack
// at home unless it is being dragged, a drag lasts only while a button is held, the test is
// offered exactly when every tile lies in a slot of a running game, `Versuche` stays within
// 0..3 and the counters only grow. Commands also come while a tile is held, as the window's
// keyboard delivers them: no test runs then, and a new game ends the drag.
class Zufallsfolge {
public:
    explicit Zufallsfolge(unsigned seed) : wahl_(seed), spiel_() {
        spiel_.zufall = ScriptedRandomSource(seed);
        spiel_.puzzle.Start();
    }

    void schritt() {
        auto& board = spiel_.board;
        const int wahl = zahl(0, 19);
        if (wahl < 2) {
            board.moveTo(punkt(0, 9720), punkt(0, 1680));
            board.press(taste());
        } else if (wahl < 4) {
            board.moveTo(punkt(-2000, 12000), punkt(-2000, 4000));
        } else if (wahl < 6) {
            board.release(taste());
        } else if (wahl < 13) {
            gezielterZug();
        } else if (wahl < 14) {
            board.clickAtom(zahl(0, 10));
        } else if (wahl < 16) {
            board.clickErgebnis();
        } else if (wahl < 17) {
            board.chooseMTest();
        } else if (wahl < 18) {
            befehl(zahl(0, 5));
        } else if (wahl < 19) {
            zugMitBefehl();
        } else if (zahl(0, 3) == 0) {
            befehl(zahl(0, 1) == 0 ? 2 : zahl(3, 4));
        }
        meldungenLesen();
    }

    void pruefe() {
        const Spielstand& stand = spiel_.puzzle.stand();
        const auto& board = spiel_.board;
        bool alleImSlot = true;
        ASSERT_TRUE(!stand.Ziehen || board.buttonsHeld()) << "a drag outlived its button";
        for (int t = 0; t < 11; ++t) {
            const int s = stand.Platz[t];
            ASSERT_GE(s, -1);
            ASSERT_LE(s, 10);
            alleImSlot = alleImSlot && s >= 0;
            const bool gezogen = stand.Ziehen && stand.ZiehAtom == t;
            if (s >= 0) {
                ASSERT_EQ(stand.Belegung[s], t);
            }
            if (gezogen) {
                continue;
            }
            const float left = s >= 0 ? 120 + 720 * s : 840 + 720 * t;
            const float top = s >= 0 ? 240 : 1080;
            ASSERT_EQ(board.atomLeft(t), left) << "tile " << t;
            ASSERT_EQ(board.atomTop(t), top) << "tile " << t;
        }
        for (int s = 0; s < 11; ++s) {
            const int t = stand.Belegung[s];
            if (t >= 0) {
                ASSERT_EQ(stand.Platz[t], s);
            }
        }
        for (int t = 0; t < 11; ++t) {
            ASSERT_EQ(board.atomEnabled(t), !beendet_);
        }
        ASSERT_EQ(board.ergebnisEnabled(), alleImSlot && !beendet_);
        ASSERT_EQ(board.mTestEnabled(), alleImSlot && !beendet_);
        ASSERT_GE(stand.Versuche, 0);
        ASSERT_LE(stand.Versuche, 3);
        ASSERT_GE(stand.Spiele, spiele_);
        ASSERT_GE(stand.Geloest, geloest_);
        ASSERT_LE(stand.Spiele - spiele_, 1);
        ASSERT_LE(stand.Geloest, stand.Spiele);
        spiele_ = stand.Spiele;
        geloest_ = stand.Geloest;
        ASSERT_TRUE(stand.Raetsel.IstGueltig());
        ASSERT_EQ(Bruch::lesen(board.ergebnisCaption()), stand.Raetsel.ExakterWert());
    }

    // How many games the walk ended either way, to show that it reaches the ends.
    int geloesteSpiele = 0;
    int gezeigteLoesungen = 0;

private:
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(wahl_); }
    float punkt(float von, float bis) {
        return std::uniform_real_distribution<float>(von, bis)(wahl_);
    }
    MouseButton taste() {
        const MouseButton tasten[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};
        return tasten[zahl(0, 2) == 0 ? zahl(1, 2) : 0];
    }

    // A menu command or a click on the target: 0 and 1 test, 2 starts a new game, 3 and 4
    // set the decimal places, 5 asks for the magnitude or shows the information.
    void befehl(int welcher) {
        auto& board = spiel_.board;
        auto& puzzle = spiel_.puzzle;
        const Spielstand& stand = puzzle.stand();
        const bool gehalten = stand.Ziehen;
        const std::size_t meldungen = board.messages().size();
        const std::int16_t versuche = stand.Versuche;
        switch (welcher) {
        case 0:
            board.clickErgebnis();
            break;
        case 1:
            board.chooseMTest();
            break;
        case 2:
            puzzle.MNeu();
            break;
        case 3:
            puzzle.M0();
            break;
        case 4:
            puzzle.M1();
            break;
        default:
            zahl(0, 3) == 0 ? maximum() : puzzle.MInfo();
            return;
        }
        if (welcher < 2 && gehalten) {
            ASSERT_EQ(board.messages().size(), meldungen) << "a test ran while a tile was held";
            ASSERT_EQ(stand.Versuche, versuche);
        }
        if (welcher >= 2) {
            ASSERT_FALSE(stand.Ziehen) << "a new game kept the drag of the old one";
        }
    }

    // Up to two answers that are no number, then a number or "Abbrechen".
    void maximum() {
        const char* const keineZahl[] = {"x", "", "zehn"};
        const char* const zahlen[] = {"3", "0,5", "12", "0", "7.5"};
        for (int n = zahl(0, 2); n > 0; --n) {
            spiel_.board.answerInput(keineZahl[zahl(0, 2)]);
        }
        const float vorher = spiel_.puzzle.stand().MaxBetrag;
        const bool abbrechen = zahl(0, 2) == 0;
        abbrechen ? spiel_.board.cancelInput() : spiel_.board.answerInput(zahlen[zahl(0, 4)]);
        spiel_.puzzle.MMax();
        ASSERT_EQ(spiel_.board.answersLeft(), 0u);
        if (abbrechen) {
            ASSERT_EQ(spiel_.puzzle.stand().MaxBetrag, vorher);
        }
    }

    // A tile grabbed and carried, a command while it is held, then mostly a release.
    void zugMitBefehl() {
        auto& board = spiel_.board;
        const int atom = zahl(0, 10);
        board.pressOnAtom(atom, punkt(0, 719), punkt(0, 479));
        board.moveTo(punkt(0, 9720), punkt(0, 1680));
        befehl(zahl(0, 5));
        if (zahl(0, 3) > 0) {
            board.moveTo(punkt(0, 9720), punkt(0, 1680));
            board.release(MouseButton::Left);
        }
    }

    // A drag of a rack tile aimed at an empty slot, so that rows fill up and get tested:
    // mostly with the tile that shows the puzzle's piece for that slot. In a running game
    // with no button held it always lands, also as the first drag of a new game.
    void gezielterZug() {
        const Spielstand& stand = spiel_.puzzle.stand();
        std::vector<int> leer, rack;
        for (int i = 0; i < 11; ++i) {
            if (stand.Belegung[i] == -1) {
                leer.push_back(i);
            }
            if (stand.Platz[i] == -1) {
                rack.push_back(i);
            }
        }
        if (leer.empty()) {
            spiel_.board.clickAtom(zahl(0, 10));
            return;
        }
        const int slot = leer[zahl(0, static_cast<int>(leer.size()) - 1)];
        int atom = rack[zahl(0, static_cast<int>(rack.size()) - 1)];
        if (zahl(0, 7) > 0) {
            const auto teile = skript::teileAus(stand.Raetsel.STerm());
            for (const int t : rack) {
                if (spiel_.board.atomCaption(t) == teile[slot]) {
                    atom = t;
                }
            }
        }
        const bool frei = !beendet_ && !spiel_.board.buttonsHeld();
        spiel_.board.drag(atom, spiel_.board.slotLeft(slot) + punkt(-100, 100),
                          spiel_.board.slotTop(slot) + punkt(-100, 100));
        if (frei) {
            ASSERT_EQ(stand.Platz[atom], slot) << "the drag of tile " << atom << " was lost";
        }
    }

    // A game ends with one of two messages and runs again after a new puzzle.
    void meldungenLesen() {
        const auto& meldungen = spiel_.board.messages();
        for (; gelesen_ < meldungen.size(); ++gelesen_) {
            const std::string& text = meldungen[gelesen_].text;
            if (text.starts_with("Gratulation")) {
                ++geloesteSpiele;
                beendet_ = true;
            } else if (text.starts_with("Das waren drei")) {
                ++gezeigteLoesungen;
                beendet_ = true;
            }
        }
        if (spiel_.zufall.reseeds() != reseeds_) {
            reseeds_ = spiel_.zufall.reseeds();
            beendet_ = false;
        }
    }

    std::mt19937 wahl_;
    Spiel spiel_;
    std::size_t gelesen_ = 0;
    int reseeds_ = 0;
    bool beendet_ = false;
    std::int64_t spiele_ = 0;
    std::int64_t geloest_ = 0;
};

TEST(Property, RandomEventSequencesKeepTheInvariants) {
    int geloest = 0;
    int gezeigt = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        SCOPED_TRACE(seed);
        Zufallsfolge folge(seed);
        folge.pruefe();
        for (int n = 0; n < 150 && !::testing::Test::HasFatalFailure(); ++n) {
            folge.schritt();
            folge.pruefe();
        }
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        geloest += folge.geloesteSpiele;
        gezeigt += folge.gezeigteLoesungen;
    }
    std::cout << "solved " << geloest << ", solution shown " << gezeigt << '\n';
    EXPECT_GT(geloest, 0);
    EXPECT_GT(gezeigt, 0);
}

} // namespace
} // namespace quirlex
