// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace quirlex {

namespace {

using Strings = std::vector<std::string>;
using Art = Steuerelement::Art;

// Tile i shows piece Gemischt[i], so that no tile lies where its piece belongs: with the
// puzzle (2+3)*(4-1) the tiles show 3 4 ( ) - 2 * 1 + ( ).
constexpr std::array<int, 11> Gemischt{3, 7, 0, 4, 8, 1, 5, 9, 2, 6, 10};
// ((-2)+3)*(4-1): "(" is the beginning of "(-2)". Dealt the same way, tile 5 shows "(-2)".
const skript::Versuch Negativ{{-2, 3, 4, 1}, "+*-", {0, 5}, {4, 10}};

// The row with nothing placed. Leer_ with an underscore, further down, is the Space key.
const Strings Leer(11, "");
// Rows are compared by caption, not by tile, so it does not matter which of the two "(" tiles lies
// in which slot.
const Strings Loesung{"(", "2", "+", "3", ")", "*", "(", "4", "-", "1", ")"};
const std::string Gratulation = "Gratulation! Du hast das Rätsel gelöst!";
// The rack laid out in its order, 34()-2*1+(), tested once, twice and three times.
const std::string Ungueltig = "Der Term ist nicht gültig!\nZwischen „34“ und „(“ fehlt ein "
                              "Rechenzeichen.";
// The number of attempts left is added after the first and second failed test. After the third
// there is none, so the plain text of Ungueltig is expected, followed by the message with the
// solution.
const std::string Ungueltig1 = Ungueltig + " Noch 2 Versuche.";
const std::string Ungueltig2 = Ungueltig + " Noch 1 Versuch.";

// One key, or text typed character by character.
using Schritt = std::variant<Taste, std::string>;
constexpr Taste Links = Taste::Links, Rechts = Taste::Rechts, Hoch = Taste::Hoch,
                Runter = Taste::Runter, Tab = Taste::Tab, Leer_ = Taste::Leertaste,
                Enter = Taste::Eingabe, Zurueck = Taste::Rueckschritt;

std::vector<Schritt> mal(int n, Taste taste) {
    return std::vector<Schritt>(static_cast<std::size_t>(n), taste);
}
// Takes a by value and extends that copy, so lists of steps can be joined inside the table below.
std::vector<Schritt> und(std::vector<Schritt> a, const std::vector<Schritt>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The first n captions, then rest, filled up with empty slots to 11: vorne({"(", "2"}, 2) is "(",
// "2" and nine empty ones. n must not be larger than texts.
Strings vorne(const Strings& texte, int n, const Strings& rest = {}) {
    Strings reihe(texte.begin(), texte.begin() + n);
    reihe.insert(reihe.end(), rest.begin(), rest.end());
    reihe.resize(11);
    return reihe;
}

void spiele(Spiel& spiel, const std::vector<Schritt>& schritte) {
    for (const Schritt& schritt : schritte) {
        // Keys and text reach the board by two different calls, as the puzzle handles them
        // differently: a key acts at once, while a typed character may have to wait for the next
        // one.
        if (const auto* taste = std::get_if<Taste>(&schritt)) {
            spiel.board.pressKey(*taste);
        } else {
            spiel.board.typeText(std::get<std::string>(schritt));
        }
    }
}

// What every key leaves, as every drop does: both arrays describe one placement, each
// tile lies on its slot or at home, and the test is offered exactly for a full row of a
// running game.
void erwarteOrdnung(const Spiel& spiel, bool beendet) {
    const Spielstand& stand = spiel.puzzle.stand();
    bool voll = true;
    for (int t = 0; t < 11; ++t) {
        SCOPED_TRACE(t);
        const int s = stand.Platz[t];
        // Stays true only while each tile so far has a slot; eleven tiles in eleven slots make a
        // full row.
        voll = voll && s >= 0;
        if (s >= 0) {
            EXPECT_EQ(stand.Belegung[s], t);
            EXPECT_EQ(spiel.board.atomLeft(t), spiel.board.slotLeft(s));
            EXPECT_EQ(spiel.board.atomTop(t), spiel.board.slotTop(s));
        } else {
            EXPECT_EQ(spiel.board.atomLeft(t), 840 + 720 * t);
            EXPECT_EQ(spiel.board.atomTop(t), 1080);
        }
        // Here t counts slots instead of tiles. The check above goes from tile to slot, this one
        // from slot to tile, so a slot that still names a tile moved elsewhere is found as well.
        const int a = stand.Belegung[t];
        EXPECT_TRUE(a == -1 || stand.Platz[a] == t);
    }
    EXPECT_EQ(spiel.board.ergebnisEnabled(), voll && !beendet);
    EXPECT_EQ(spiel.board.mTestEnabled(), voll && !beendet);
    // Keys place a tile in one go, so no drag may be left open after them.
    EXPECT_FALSE(stand.Ziehen);
}

// One game played by keys and what it must leave. The fields from piepser on have defaults, so a
// case names them only up to the last one it needs.
struct Partie {
    const char* was;
    std::vector<Schritt> schritte;
    Strings reihe;
    // Art::Atom means a tile, on the rack or in a slot; Art::Btom means a slot that is empty.
    // After eleven tiles are placed in order the frame is therefore on Atom 10, the tile in the
    // last slot, and sending that tile home turns it into Btom 10.
    Steuerelement fokus;
    // Beeps over the whole game, counted per character typed: "7x=" gives 3.
    int piepser = 0;
    // The message texts in the order shown, from the first step to the last.
    Strings meldungen = {};
    // Points to a puzzle that has to outlive the table. With Negativ a typed "(" may be a bracket
    // or the start of "(-2)", so it waits; with Beispiel no caption goes on after "(" and it is
    // placed at once.
    const skript::Versuch* versuch = &skript::Beispiel;
};

// With the puzzle (2+3)*(4-1) or ((-2)+3)*(4-1), dealt as Gemischt.
const Partie Partien[] = {
    {"typing the term places it, Enter tests it",
     {std::string("(2+3)*(4-1)"), Enter},
     Loesung,
     {Art::Atom, 10},
     0,
     {Gratulation}},
    {"eleven Spaces place the rack in its order, Enter tests",
     und(mal(11, Leer_), {Enter}),
     {"3", "4", "(", ")", "-", "2", "*", "1", "+", "(", ")"},
     {Art::Atom, 10},
     0,
     {Ungueltig1}},
    {"Left and Right skip the places left empty on the rack",
     {Rechts, Rechts, Leer_, Links, Leer_},
     {"(", "4", "", "", "", "", "", "", "", "", ""},
     {Art::Atom, 0}},
    {"Up goes to the slot above, Space sends its tile home and the focus stays",
     {Leer_, Leer_, Hoch, Links, Links, Leer_},
     vorne({"3"}, 1),
     {Art::Btom, 1}},
    {"Down goes to the rack tile nearest below",
     und(mal(3, Leer_), {Hoch, Rechts, Rechts, Rechts, Runter}),
     {"3", "4", "(", "", "", "", "", "", "", "", ""},
     {Art::Atom, 6}},
    // Faults they guard against: Right past the last slot, Down from the first two slots
    // doing nothing.
    {"Right stops at the last slot", und({Hoch}, mal(12, Rechts)), Leer, {Art::Btom, 10}},
    {"Down from the first slot goes to the first tile",
     {Hoch, Links, Runter},
     Leer,
     {Art::Atom, 0}},
    {"Down from the second slot goes to the first tile", {Hoch, Runter}, Leer, {Art::Atom, 0}},
    {"the arrows stop at the ends",
     {Links, Hoch, Hoch, Links, Links, Rechts},
     Leer,
     {Art::Btom, 1}},
    {"Backspace sends the tile in the rightmost filled slot home",
     {std::string("(2+"), Zurueck},
     vorne({"(", "2"}, 2),
     {Art::Atom, 0}},
    {"Backspace on an empty row beeps", {Zurueck}, Leer, {Art::Atom, 0}, 1},
    {"keys that match no rack tile beep and place nothing",
     {std::string("7x=")},
     Leer,
     {Art::Atom, 0},
     3},
    {"a typed piece needs a tile still on the rack",
     {std::string("2+2")},
     vorne({"2", "+"}, 2),
     {Art::Atom, 0},
     1},
    {"Enter before the row is full is Space", {Enter}, vorne({"3"}, 1), {Art::Atom, 1}},
    {"Tab takes the focus to the target", {Rechts, Tab}, Leer, {Art::Ergebnis, 0}},
    {"Tab takes it back; Space on the target beeps while there is no test",
     {Rechts, Tab, Leer_, Tab},
     Leer,
     {Art::Atom, 1},
     1},
    {"on a full row Space sends the focused tile home, then Enter tests nothing",
     und(mal(12, Leer_), {Enter}),
     vorne({"3", "4", "(", ")", "-", "2", "*", "1", "+", "("}, 10),
     {Art::Btom, 10},
     1},
    {"Enter tests with the focus anywhere",
     und(mal(11, Leer_), {Runter, Tab, Enter, Tab, Hoch, Enter}),
     {"3", "4", "(", ")", "-", "2", "*", "1", "+", "(", ")"},
     {Art::Atom, 10},
     0,
     {Ungueltig1, Ungueltig2}},
    {"three failed tests end the game; keys then only beep",
     und(mal(11, Leer_), {Enter, Enter, Enter, Leer_, std::string("("), Zurueck}),
     Loesung,
     {Art::Atom, 10},
     3,
     {Ungueltig1, Ungueltig2, Ungueltig, "Das waren drei Versuche. Hier kommt die Lösung."}},
    {"a caption that begins another waits for the next key",
     {std::string("((-2)+3)*(4-1)"), Enter},
     {"(", "(-2)", "+", "3", ")", "*", "(", "4", "-", "1", ")"},
     {Art::Atom, 10},
     0,
     {Gratulation},
     &Negativ},
    {"while it waits nothing is placed", {std::string("(")}, Leer, {Art::Atom, 0}, 0, {}, &Negativ},
    {"Space ends the waiting piece",
     {std::string("("), Leer_},
     vorne({"("}, 1),
     {Art::Atom, 0},
     0,
     {},
     &Negativ},
    {"a key no caption continues places the waiting piece and starts the next",
     {std::string("(3")},
     vorne({"(", "3"}, 2),
     {Art::Atom, 1},
     0,
     {},
     &Negativ},
    {"Backspace takes back a piece typed halfway",
     {std::string("(-"), Zurueck, std::string("3")},
     vorne({"3"}, 1),
     {Art::Atom, 1},
     0,
     {},
     &Negativ},
    {"a piece typed halfway that goes no further is dropped with a beep",
     {std::string("(-"), Leer_, std::string("3")},
     vorne({"3"}, 1),
     {Art::Atom, 1},
     1,
     {},
     &Negativ},
};

TEST(KeyboardPlay, PlaysByKeysAlone) {
    for (const Partie& p : Partien) {
        SCOPED_TRACE(p.was);
        // A new game for each case, so that beeps and messages start from zero.
        Spiel spiel;
        spiel.starte(*p.versuch, Gemischt);
        spiele(spiel, p.schritte);
        EXPECT_EQ(spiel.reihe(), p.reihe);
        EXPECT_EQ(spiel.board.focusFrame(), p.fokus);
        EXPECT_EQ(spiel.board.beeps(), p.piepser);
        EXPECT_EQ(spiel.texte(), p.meldungen);
        // One game is played per case, so Spiele above 0 means that it has ended, by a solution or
        // by the third failed test. The test must then be off although the row is full.
        erwarteOrdnung(spiel, spiel.puzzle.stand().Spiele > 0);
    }
}

// Everything that a key and the mouse change: placement, positions, drawing order, test.
void erwarteGleich(const Spiel& a, const Spiel& b) {
    EXPECT_EQ(a.puzzle.stand().Platz, b.puzzle.stand().Platz);
    EXPECT_EQ(a.puzzle.stand().Belegung, b.puzzle.stand().Belegung);
    EXPECT_EQ(a.puzzle.stand().ZiehAtom, b.puzzle.stand().ZiehAtom);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(a.board.atomLeft(i), b.board.atomLeft(i)) << i;
        EXPECT_EQ(a.board.atomTop(i), b.board.atomTop(i)) << i;
    }
    // Drawing order and ZiehAtom do not show in the positions. A key that put the tile in the
    // right place but left these two alone would be noticed only here.
    EXPECT_EQ(a.board.zOrder(), b.board.zOrder());
    EXPECT_EQ(a.board.ergebnisEnabled(), b.board.ergebnisEnabled());
    EXPECT_EQ(a.board.mTestEnabled(), b.board.mTestEnabled());
}

// Two games with the same puzzle and the same deal run side by side, one by keys and one by mouse,
// and are compared after each stage.
TEST(KeyboardPlay, EndsInTheStateThatTheMouseLeaves) {
    Spiel tasten;
    Spiel maus;
    tasten.starte(skript::Beispiel, Gemischt);
    maus.starte(skript::Beispiel, Gemischt);

    // Tile 2 first; each Space then takes the focused tile, and the focus goes on to the
    // nearest tile left on the rack.
    spiele(tasten, {Rechts, Rechts, Leer_});
    maus.lege(2, 0);
    erwarteGleich(tasten, maus);
    spiele(tasten, mal(10, Leer_));
    // After tile 2, tiles 1 and 3 are equally near and the one to the right is taken, which leads
    // on to 10. Only 1 and 0 are then left, and 1 is the nearer.
    const std::array<std::int16_t, 11> reihenfolge{2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 0};
    ASSERT_EQ(tasten.puzzle.stand().Belegung, reihenfolge);
    // Slot 0 was filled above. The mouse repeats the order of the keys because the drawing order
    // depends on it.
    for (int s = 1; s < 11; ++s) {
        maus.lege(reihenfolge[s], s);
    }
    // The comparison alone would also hold if the test were off in both games.
    ASSERT_TRUE(tasten.board.ergebnisEnabled());
    erwarteGleich(tasten, maus);

    // Back home from slot 7, as by a click, and back in by typing its "(".
    spiele(tasten, {Links, Links, Links, Leer_});
    // The focus was on slot 10 after the last tile, so three steps to the left reach slot 7, where
    // tile 9 lies.
    maus.board.clickAtom(9);
    EXPECT_FALSE(tasten.board.ergebnisEnabled());
    erwarteGleich(tasten, maus);
    spiele(tasten, {std::string("(")});
    // The other "(" is tile 2, still in slot 0, so the typed one can only be tile 9, and slot 7 is
    // the only one free.
    maus.lege(9, 7);
    erwarteGleich(tasten, maus);
}

TEST(KeyboardPlay, KeysDoNothingWhileTheMouseHoldsATile) {
    Spiel spiel;
    spiel.starte(skript::Beispiel, Gemischt);
    spiel.board.pressOnAtom(4, 100, 100);
    spiel.board.moveTo(2000, 1300);
    spiel.board.pressKey(Leer_);
    spiel.board.pressKey(Rechts);
    spiel.board.pressKey(Zurueck);
    // Outside a drag this would place the "3" and beep for the "x"; both must stay away.
    spiel.board.typeText("3x");
    EXPECT_EQ(spiel.reihe(), Leer);
    EXPECT_EQ(spiel.board.beeps(), 0);
    EXPECT_EQ(spiel.board.focusFrame(), (Steuerelement{Art::Atom, 0}));
    EXPECT_TRUE(spiel.puzzle.stand().Ziehen);
    // The tile was gripped 100 from its left edge, so with the mouse at 2000 it lies at 1900: the
    // keys did not disturb the drag.
    EXPECT_EQ(spiel.board.atomLeft(4), 2000 - 100);
    spiel.board.release(MouseButton::Left);
    spiel.board.pressKey(Leer_);
    // The drop hit no slot, so tile 4 is home again and the focus, still on tile 0, puts its "3"
    // into the first slot.
    EXPECT_EQ(spiel.reihe(), vorne({"3"}, 1)) << "keys work again after the drop";
}

TEST(KeyboardPlay, TheFocusFollowsWhatTheMouseDoes) {
    Spiel spiel;
    spiel.starte(skript::Beispiel, Gemischt);
    spiel.board.pressKey(Rechts);
    spiel.lege(1, 4);
    EXPECT_EQ(spiel.board.focusFrame(), (Steuerelement{Art::Atom, 2}))
        << "a tile taken from the rack hands the focus to its neighbour";
    spiel.board.pressKey(Hoch);
    EXPECT_EQ(spiel.board.focusFrame(), (Steuerelement{Art::Btom, 3}));
    spiel.board.pressKey(Rechts);
    EXPECT_EQ(spiel.board.focusFrame(), (Steuerelement{Art::Atom, 1}))
        << "a filled slot shows the frame on its tile";
    spiel.board.pressKey(Rechts);
    EXPECT_EQ(spiel.board.focusFrame(), (Steuerelement{Art::Btom, 5}));
    // The focus stays on slot 5. Only the frame changes, from the empty slot to the tile that now
    // lies in it.
    spiel.lege(0, 5);
    EXPECT_EQ(spiel.board.focusFrame(), (Steuerelement{Art::Atom, 0}));
}

// The board's text is read as the captions are written: a decimal point as the comma and
// the slash as the colon.
TEST(KeyboardPlay, ReadsAPointAsACommaAndASlashAsAColon) {
    Spiel spiel;
    spiel.starte(skript::Beispiel, Gemischt);
    // The dealt puzzle has neither a comma nor a colon, so two tiles are relabelled. Tile 5 still
    // shows "2", so the typed "2" has to wait until the point makes it the start of "2,5".
    spiel.board.setAtomCaption(0, "2,5");
    spiel.board.setAtomCaption(1, ":");
    spiel.board.typeText("2.5/");
    EXPECT_EQ(spiel.reihe(), vorne({"2,5", ":"}, 2));
    EXPECT_EQ(spiel.board.beeps(), 0);
}

TEST(KeyboardPlay, ACharacterBeyondAsciiBeepsOnce) {
    Spiel spiel;
    spiel.starte(skript::Beispiel, Gemischt);
    // "ä" takes two bytes in UTF-8; a beep for each byte would give 2.
    spiel.puzzle.TextTippen("ä");
    EXPECT_EQ(spiel.board.beeps(), 1);
}

TEST(KeyboardPlay, ANewGameForgetsAPieceTypedHalfway) {
    Spiel spiel;
    spiel.starte(Negativ, Gemischt);
    // The "(" waits here because "(-2)" is on the rack. If it outlived the new game, the "3" would
    // place it first and the row would begin with "(" and "3".
    spiel.board.typeText("(");
    spiel.neuesSpiel(skript::Beispiel, Gemischt);
    spiel.board.typeText("3");
    EXPECT_EQ(spiel.reihe(), vorne({"3"}, 1)) << "no bracket left over from the last game";
}

} // namespace
} // namespace quirlex
