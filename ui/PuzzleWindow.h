// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Board.h"
#include "game/Puzzle.h"
#include "record/JournalFile.h"
#include "ui/MenuTree.h"
#include "ui/Settings.h"

#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <QMainWindow>

namespace quirlex {
class RandomSource;
}

namespace quirlex::ui {

class Announcer;
class BoardWidget;

// The program's only window: the menu bar above the board. It is the Qt board of the game:
// its game, a Puzzle, reads and writes the controls through the Board operations, and every
// event of a tile, of the target and of the menu goes to the routine of the game that it
// is bound to, and so is every key of the board. The game starts when the window is made,
// before it is first shown, with the settings of the last run.
class PuzzleWindow final : public QMainWindow, public Board {
    Q_OBJECT

public:
    PuzzleWindow(RandomSource& zufall, Autor autor, QWidget* parent = nullptr);

    const Puzzle& puzzle() const noexcept { return puzzle_; }
    Puzzle& puzzle() noexcept { return puzzle_; }
    // Whether the games of the earlier runs have reached the game (or there were none).
    bool journalRead() const noexcept { return journalGelesen_; }
    // The client area of 646 by 111 pixels, in the middle of the window below the menu bar.
    BoardWidget& board() const noexcept { return *board_; }

    // BoardPicture
    float atomLeft(int i) const override;
    float atomTop(int i) const override;
    void setAtomLeft(int i, float left) override;
    void setAtomTop(int i, float top) override;
    void setAtomPosition(int i, float left, float top) override;
    std::string atomCaption(int i) const override;
    void setAtomCaption(int i, std::string_view caption) override;
    void setAtomEnabled(int i, bool enabled) override;
    void raiseAtom(int i) override;
    void showLanding(float left, float top) override;
    void hideLanding() override;
    float slotLeft(int j) const override;
    float slotTop(int j) const override;
    float markerX1(int k) const override;
    float markerY1(int k) const override;
    void setErgebnisCaption(std::string_view caption) override;
    void setErgebnisEnabled(bool enabled) override;
    void setMTestEnabled(bool enabled) override;
    void setMTippEnabled(bool enabled) override;
    void setCaption(std::string_view caption) override;
    float outerWidth() const override;
    float outerHeight() const override;
    void close() override;
    void setFocusFrame(Steuerelement control) override;
    void showTyped(int slot, std::string_view text) override;
    void setStellenChecked(std::int16_t stellen) override;
    void setSchwierigkeitChecked(Schwierigkeit schwierigkeit) override;
    void setMErgebnisEnabled(bool enabled) override;
    void setMLoesungenEnabled(bool enabled) override;

    // BoardDialogs
    using BoardDialogs::messageBox;
    void messageBox(std::string_view text, std::string_view title,
                    std::string_view vorgelesen) override;
    std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                        std::string_view defaultText) override;
    void setClipboardText(std::string_view text) override;
    bool showStatistics(const Kennzahlen& zahlen, bool nachFrage) override;
    bool askYesNo(std::string_view text, std::string_view title) override;
    void showSolutions(std::string_view title, const std::vector<Loesungszeile>& zeilen) override;

    // BoardSpeech
    void beep() override;
    void describe(Steuerelement control, const Beschreibung& beschreibung) override;
    void announce(std::string_view text) override;
    void nameWindow(std::string_view name) override;

    // BoardStorage
    void saveSettings(const Einstellungen& einstellungen) override;
    void recordGame(const Spielbericht& bericht) override;
    bool resetJournal() override;

protected:
    // The first paint shows the boxes of the start-up and starts the game's worker.
    bool event(QEvent* event) override;
    // Leaves the next run the puzzle that the worker has made ahead, if it is done.
    void closeEvent(QCloseEvent* event) override;

private:
    void bindTiles();
    void bindKeys();
    void bindMenu();
    QWidget* control(Steuerelement control) const;
    // Reads the journal's lines of the earlier runs on a thread of its own, so that a long
    // journal holds up neither the start, nor the first game, nor any menu item; the
    // statistics reach the game when they are complete. Closing the window stops it.
    void loadJournal();
    QString journalNote() const;

    BoardWidget* board_;
    Announcer* ansage_;
    MenuItems menu_;
    SettingsFile settings_;
    // Nothing where no folder for it is known.
    std::optional<JournalFile> journal_;
    // What the statistics dialog says about the journal: lines that could not be read at
    // start-up, whether the reading is still going on, and whether it could not be read or
    // written.
    JournalFile::Gelesen gelesen_;
    bool journalGelesen_ = false;
    bool schreibfehler_ = false;
    // Message boxes of the start-up: they follow the window onto the screen.
    bool imAufbau_ = true;
    struct Meldung {
        QString text;
        QString titel;
        QString vorgelesen;
    };
    std::vector<Meldung> wartendeMeldungen_;
    bool gezeichnet_ = false;       // the first frame has been painted
    bool naechstesGemerkt_ = false; // the settings file holds a puzzle left by the last run
    Puzzle puzzle_;
    // Last, so that it is the first to go: the reading has stopped before anything it uses
    // goes.
    std::jthread laden_;
};

} // namespace quirlex::ui
