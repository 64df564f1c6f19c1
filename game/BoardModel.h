// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Board.h"
#include "game/Layout.h"
#include "game/Puzzle.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quirlex {

// The board in memory, laid out as the window lays it out. It keeps every control's state,
// records every message box, answers input boxes from a script and delivers pointer, click
// and menu events to a Puzzle the way the toolkit does: nothing reaches a disabled control,
// and after a press the moves and releases go to the pressed tile until the last held
// button is up. With it the whole game plays without a window.
class BoardModel final : public Board {
public:
    // Outer size in twips: a client area of 9690 × 1665 with a 4-pixel frame, a 23-pixel
    // title bar and a 20-pixel menu bar.
    static constexpr float StandardAussenBreite = layout::ClientBreite + 2 * 4 * 15;
    static constexpr float StandardAussenHoehe = layout::ClientHoehe + (2 * 4 + 23 + 20) * 15;

    struct Meldung {
        std::string text;
        std::string titel;
        friend bool operator==(const Meldung&, const Meldung&) = default;
    };
    // The top left corner of the landing mark.
    struct Ort {
        float left;
        float top;
        friend bool operator==(const Ort&, const Ort&) = default;
    };
    struct Eingabe {
        std::string prompt;
        std::string titel;
        std::string vorgabe;
        friend bool operator==(const Eingabe&, const Eingabe&) = default;
    };

    explicit BoardModel(float aussenBreite = StandardAussenBreite,
                        float aussenHoehe = StandardAussenHoehe);

    // The Puzzle that receives the events; bind before the first event.
    void bind(Puzzle& puzzle) noexcept { puzzle_ = &puzzle; }

    // BoardPicture
    float atomLeft(int i) const override { return atome_.at(i).left; }
    float atomTop(int i) const override { return atome_.at(i).top; }
    void setAtomLeft(int i, float left) override { atome_.at(i).left = left; }
    void setAtomTop(int i, float top) override { atome_.at(i).top = top; }
    void setAtomPosition(int i, float left, float top) override;
    std::string atomCaption(int i) const override { return atome_.at(i).caption; }
    void setAtomCaption(int i, std::string_view caption) override;
    void setAtomEnabled(int i, bool enabled) override { atome_.at(i).enabled = enabled; }
    void raiseAtom(int i) override;
    void showLanding(float left, float top) override { landung_ = Ort{left, top}; }
    void hideLanding() override { landung_.reset(); }
    float slotLeft(int j) const override;
    float slotTop(int j) const override;
    float markerX1(int k) const override;
    float markerY1(int k) const override;
    void setErgebnisCaption(std::string_view caption) override;
    void setErgebnisEnabled(bool enabled) override { ergebnisEnabled_ = enabled; }
    void setMTestEnabled(bool enabled) override { mTestEnabled_ = enabled; }
    void setMTippEnabled(bool enabled) override { mTippEnabled_ = enabled; }
    void setCaption(std::string_view caption) override;
    float outerWidth() const override { return aussenBreite_; }
    float outerHeight() const override { return aussenHoehe_; }
    void close() override { geschlossen_ = true; }
    void setFocusFrame(Steuerelement control) override { fokus_ = control; }
    void showTyped(int slot, std::string_view text) override;
    void setMErgebnisEnabled(bool enabled) override { mErgebnisEnabled_ = enabled; }
    void setMLoesungenEnabled(bool enabled) override { mLoesungenEnabled_ = enabled; }
    void setStellenChecked(std::int16_t stellen) override { stellen_ = stellen; }
    void setSchwierigkeitChecked(Schwierigkeit schwierigkeit) override {
        schwierigkeit_ = schwierigkeit;
    }

    // BoardDialogs
    using BoardDialogs::messageBox;
    void messageBox(std::string_view text, std::string_view title,
                    std::string_view vorgelesen) override;
    // Answers with the next scripted answer; throws std::logic_error when none is left,
    // so a missing answer fails a test instead of asking for ever.
    std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                        std::string_view defaultText) override;
    // Answers with the next scripted choice, or closes the dialog when none is left.
    bool showStatistics(const Kennzahlen& zahlen, bool nachFrage) override;
    // Answers with the next scripted answer; throws std::logic_error when none is left.
    bool askYesNo(std::string_view text, std::string_view title) override;
    void setClipboardText(std::string_view text) override { zwischenablage_ = text; }
    void showSolutions(std::string_view title, const std::vector<Loesungszeile>& zeilen) override;

    // BoardSpeech
    void beep() override { ++piepser_; }
    void describe(Steuerelement control, const Beschreibung& beschreibung) override;
    void announce(std::string_view text) override { ansagen_.emplace_back(text); }
    void nameWindow(std::string_view name) override { captionVorgelesen_ = name; }

    // BoardStorage
    void saveSettings(const Einstellungen& einstellungen) override;
    void recordGame(const Spielbericht& bericht) override { spiele_.push_back(bericht); }
    bool resetJournal() override;

    // The pointer, in board twips. A move is delivered to the tile holding the capture, or
    // without buttons held to the topmost tile under the pointer; press and release act at
    // the pointer's position. Events reach only an enabled tile of an open window.
    void moveTo(float x, float y);
    void press(MouseButton button);
    void release(MouseButton button);
    void pressAt(float x, float y, MouseButton button = MouseButton::Left);
    // The pointer to (x, y) relative to tile i's top left corner, then a press there.
    void pressOnAtom(int i, float x, float y, MouseButton button = MouseButton::Left);
    // Grabs tile i at (grabX, grabY) of its own, carries it until its top left corner lies
    // at (left, top) and lets go.
    void drag(int i, float left, float top, float grabX = layout::FeldBreite / 2,
              float grabY = layout::FeldHoehe / 2);
    // Press and release on tile i without moving.
    void clickAtom(int i);
    // Set the Shift, Ctrl and Alt state that the following pointer events report.
    void setModifiers(int modifiers) noexcept { modifiers_ = modifiers; }

    // A key, and text typed character by character, as the board's keyboard delivers them;
    // nothing reaches a closed window.
    void pressKey(Taste taste);
    void typeText(std::string_view text);

    // Both return whether the event was delivered: not while disabled or closed. Like the
    // window's keyboard, they reach the game also while a tile is held.
    bool clickErgebnis();
    bool chooseMTest();
    bool chooseTipp();
    bool chooseErgebnisKopieren();
    bool chooseLoesungen();

    // Scripted answers of the statistics dialog ("Zurücksetzen" or closed), of the yes/no
    // question, and whether resetting the journal works (it does until told otherwise).
    void answerStatistics(bool zuruecksetzen) { statistikAntworten_.push_back(zuruecksetzen); }
    void answerYesNo(bool ja) { jaNeinAntworten_.push_back(ja); }
    void setResetWorks(bool geht) noexcept { zuruecksetzenGeht_ = geht; }

    // The answers that the next input boxes give, in order: a text, or "Abbrechen".
    void answerInput(std::string answer) { antworten_.push_back(std::move(answer)); }
    void cancelInput() { antworten_.push_back(std::nullopt); }

    // The topmost tile whose rectangle holds the board point, or -1.
    int atomAt(float x, float y) const;
    bool atomEnabled(int i) const { return atome_.at(i).enabled; }
    // Tile indices from the bottom to the top of the drawing order.
    const std::vector<int>& zOrder() const noexcept { return zOrder_; }
    // The landing mark, or nothing while none is shown.
    const std::optional<Ort>& landing() const noexcept { return landung_; }
    const std::string& ergebnisCaption() const noexcept { return ergebnisCaption_; }
    bool ergebnisEnabled() const noexcept { return ergebnisEnabled_; }
    bool mTestEnabled() const noexcept { return mTestEnabled_; }
    bool mTippEnabled() const noexcept { return mTippEnabled_; }
    const std::string& caption() const noexcept { return caption_; }
    // The window's name as a screen reader reads it.
    const std::string& captionSpoken() const noexcept { return captionVorgelesen_; }
    bool closed() const noexcept { return geschlossen_; }
    bool buttonsHeld() const noexcept { return gehalten_ != 0; }
    const std::vector<Meldung>& messages() const noexcept { return meldungen_; }
    // By message box: how many games had been recorded when it was shown.
    const std::vector<std::size_t>& recordedAtMessages() const noexcept {
        return spieleBeiMeldung_;
    }
    // For each of them, what a screen reader reads instead of the text; empty: the text.
    const std::vector<std::string>& messagesSpoken() const noexcept { return vorgelesen_; }
    const std::vector<Eingabe>& inputs() const noexcept { return eingaben_; }
    std::size_t answersLeft() const noexcept { return antworten_.size(); }
    Steuerelement focusFrame() const noexcept { return fokus_; }
    int beeps() const noexcept { return piepser_; }
    const Beschreibung& description(Steuerelement control) const;
    // Every announcement, in order.
    const std::vector<std::string>& announcements() const noexcept { return ansagen_; }
    // The typed beginning shown, and its slot (-1 while none is shown).
    const std::string& typed() const noexcept { return getippt_; }
    int typedSlot() const noexcept { return getipptSlot_; }
    // Every saving of the settings, in order.
    const std::vector<Einstellungen>& savedSettings() const noexcept { return gespeichert_; }
    // Every game recorded, in order; the figures of every statistics dialog shown; every
    // yes/no question; the journal resets done.
    const std::vector<Spielbericht>& recordedGames() const noexcept { return spiele_; }
    const std::vector<Kennzahlen>& statisticsShown() const noexcept { return statistiken_; }
    // For each of those dialogs: whether it opened after the question of "Zurücksetzen".
    const std::vector<bool>& statisticsAfterQuestion() const noexcept { return nachFragen_; }
    const std::vector<Meldung>& questions() const noexcept { return fragen_; }
    int journalResets() const noexcept { return zurueckgesetzt_; }
    bool mErgebnisEnabled() const noexcept { return mErgebnisEnabled_; }
    bool mLoesungenEnabled() const noexcept { return mLoesungenEnabled_; }
    struct Loesungsliste {
        std::string titel;
        std::vector<Loesungszeile> zeilen;
    };
    const std::vector<Loesungsliste>& solutionLists() const noexcept { return loesungslisten_; }
    const std::string& clipboardText() const noexcept { return zwischenablage_; }
    // The class that the submenu marks; nothing before the game marks one.
    std::optional<std::int16_t> stellenChecked() const noexcept { return stellen_; }
    std::optional<Schwierigkeit> schwierigkeitChecked() const noexcept { return schwierigkeit_; }

private:
    struct Atom {
        float left;
        float top;
        std::string caption;
        bool enabled;
    };

    Puzzle& puzzle() const;
    static std::size_t textIndex(Steuerelement control);
    // Whether tile i takes events now.
    bool erreichbar(int i) const;
    MouseButton gehalteneTasten() const noexcept { return static_cast<MouseButton>(gehalten_); }

    float aussenBreite_;
    float aussenHoehe_;
    Puzzle* puzzle_ = nullptr;

    std::array<Atom, layout::AtomAnzahl> atome_;
    std::vector<int> zOrder_;
    std::optional<Ort> landung_;
    std::string ergebnisCaption_ = "0";
    bool ergebnisEnabled_ = true;
    bool mTestEnabled_ = true;
    bool mTippEnabled_ = true;
    std::string caption_ = "Quirlex";
    std::string captionVorgelesen_;
    bool geschlossen_ = false;

    float zeigerX_ = 0;
    float zeigerY_ = 0;
    std::uint8_t gehalten_ = 0; // MouseButton bits
    int erfasst_ = -1;          // the tile holding the capture, -1 for none

    int modifiers_ = KeinModifier;
    std::vector<Meldung> meldungen_;
    std::vector<std::size_t> spieleBeiMeldung_;
    std::vector<std::string> vorgelesen_;
    std::vector<Eingabe> eingaben_;
    std::deque<std::optional<std::string>> antworten_;

    Steuerelement fokus_;
    int piepser_ = 0;
    std::array<Beschreibung, 2 * layout::AtomAnzahl + 1> texte_;
    std::vector<std::string> ansagen_;
    std::string getippt_;
    int getipptSlot_ = -1;
    std::vector<Einstellungen> gespeichert_;

    std::vector<Spielbericht> spiele_;
    std::vector<Kennzahlen> statistiken_;
    std::vector<bool> nachFragen_;
    std::deque<bool> statistikAntworten_;
    std::vector<Meldung> fragen_;
    std::deque<bool> jaNeinAntworten_;
    bool zuruecksetzenGeht_ = true;
    int zurueckgesetzt_ = 0;
    bool mErgebnisEnabled_ = true;
    bool mLoesungenEnabled_ = true;
    std::string zwischenablage_;
    std::vector<Loesungsliste> loesungslisten_;
    std::optional<std::int16_t> stellen_;
    std::optional<Schwierigkeit> schwierigkeit_;
};

} // namespace quirlex
