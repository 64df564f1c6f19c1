// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PuzzleWindow.h"

#include "ui/AccessibleControl.h"
#include "ui/Announcer.h"
#include "ui/Application.h"
#include "ui/BoardArea.h"
#include "ui/BoardWidget.h"
#include "ui/Dialogs.h"
#include "ui/FullscreenCentring.h"
#include "ui/MenuKeyboard.h"
#include "ui/MouseLabel.h"
#include "ui/RulesWindow.h"
#include "ui/SolutionsDialog.h"
#include "ui/StatisticsDialog.h"
#include "ui/Twips.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QLayout>
#include <QMenuBar>
#include <QStringList>
#include <QTimer>

namespace quirlex::ui {
namespace {

// A string_view need not end in a zero byte, so the length goes along with the pointer.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The three buttons the game knows; the game gets the ones held, or none.
MouseButton gameButtons(Qt::MouseButtons buttons) {
    // A press or release brings one button, a move all that are held: left and right together give
    // Left | Right. Buttons other than these three add no bit, so a press of a side button alone
    // gives 0, which bindTiles takes as no button.
    std::uint8_t bits = 0;
    if (buttons & Qt::LeftButton) {
        bits |= static_cast<std::uint8_t>(MouseButton::Left);
    }
    if (buttons & Qt::RightButton) {
        bits |= static_cast<std::uint8_t>(MouseButton::Right);
    }
    if (buttons & Qt::MiddleButton) {
        bits |= static_cast<std::uint8_t>(MouseButton::Middle);
    }
    return static_cast<MouseButton>(bits);
}

// Shift and Ctrl held together give Shift | Ctrl. Other modifiers, such as Meta or the keypad
// flag, are dropped, so they never change what the game receives.
int gameModifiers(Qt::KeyboardModifiers modifiers) {
    int keys = KeinModifier;
    if (modifiers & Qt::ShiftModifier) {
        keys |= Shift;
    }
    if (modifiers & Qt::ControlModifier) {
        keys |= Ctrl;
    }
    if (modifiers & Qt::AltModifier) {
        keys |= Alt;
    }
    return keys;
}

Datum datum(const QDate& tag) {
    return Datum{tag.year(), tag.month(), tag.day()};
}

// Today in the desktop's time zone, which names the day whose puzzle is the daily one.
Datum localDate() {
    return datum(QDate::currentDate());
}

// Only the close button: the size is fixed, so neither minimising nor maximising is offered.
constexpr Qt::WindowFlags FensterArt = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

PuzzleWindow::PuzzleWindow(RandomSource& zufall, Autor autor, QWidget* parent)
    : QMainWindow(parent, FensterArt), board_(new BoardWidget(this)), ansage_(new Announcer(this)),
      menu_(buildMenuTree(*menuBar())), puzzle_(*this, zufall, std::move(autor)) {
    // The first puzzle of a hard class is the one the last run left, or else found on the
    // worker while the window is built.
    const Einstellungen einstellungen = settings_.read();
    const std::optional<GemerktesRaetsel> gemerkt = settings_.readNextPuzzle();
    naechstesGemerkt_ = gemerkt.has_value();
    puzzle_.ErstesRaetselVorbereiten(einstellungen, gemerkt);
    setWindowTitle(ProgrammTitel);
    // The board hangs below the menu bar, so the bar stays inside the window everywhere.
    menuBar()->setNativeMenuBar(false);
    setCentralWidget(new BoardArea(board_, menuBar()));
    new FullscreenCentring(this);
    bindTiles();
    bindKeys();
    bindMenu();
    board_->setFocus();
    if (const std::optional<std::filesystem::path> ort = journalPath()) {
        journal_.emplace(*ort);
    }
    if (!settings_.note().isEmpty()) {
        wartendeMeldungen_.push_back({settings_.note(), ProgrammTitel, {}});
    }
    puzzle_.Start(einstellungen);
    imAufbau_ = false;
    loadJournal();
}

// The first paint shows the window on the screen, where the desktop has placed it: the boxes
// of the start-up then stand over it, and what this frame does not show comes once it is out:
// Qt's own texts, the icon and the game's worker.
bool PuzzleWindow::event(QEvent* event) {
    if (event->type() == QEvent::Paint && !gezeichnet_) {
        gezeichnet_ = true;
        // Queued, so that they run once this paint has been flushed. Tomorrow too, for a
        // game that goes on past midnight.
        QTimer::singleShot(0, this, [this] {
            setUpAfterFirstFrame();
            // A puzzle left by the last run is dealt once, also where a second window starts.
            if (std::exchange(naechstesGemerkt_, false)) {
                settings_.writeNextPuzzle(std::nullopt);
            }
            for (const auto& [text, titel, vorgelesen] : std::exchange(wartendeMeldungen_, {})) {
                showMessage(this, text, titel, vorgelesen);
            }
        });
        QTimer::singleShot(0, this, [this] {
            const QDate heute = QDate::currentDate();
            puzzle_.Vorausrechnen({datum(heute), datum(heute.addDays(1))});
        });
    }
    return QMainWindow::event(event);
}

void PuzzleWindow::closeEvent(QCloseEvent* event) {
    settings_.writeNextPuzzle(puzzle_.RaetselFuerDenNaechstenStart());
    QMainWindow::closeEvent(event);
}

void PuzzleWindow::bindTiles() {
    using Routine = void (Puzzle::*)(int, MouseButton, int, float, float);
    // A press or a release of a button that the game does not know is no event for it.
    const auto forward = [this](int i, Routine routine, bool buttonNeeded) {
        // The handler takes Qt::MouseButtons, the set, because the single button of `pressed` and
        // `released` converts to it; so one handler fits all three signals. The tile's number and
        // the routine are captured by value, as the handler outlives this call.
        return [this, i, routine, buttonNeeded](Qt::MouseButtons buttons,
                                                Qt::KeyboardModifiers keys, QPointF at) {
            // With buttonNeeded, a result without bits ends here. A move goes on even with no
            // button held, so the game also hears of hovering. The position is relative to the
            // tile and is passed on in twips.
            const MouseButton taste = gameButtons(buttons);
            if (!buttonNeeded || taste != MouseButton{}) {
                (puzzle_.*routine)(i, taste, gameModifiers(keys), toTwips(at.x()), toTwips(at.y()));
            }
        };
    };
    for (int i = 0; i < layout::AtomAnzahl; ++i) {
        MouseLabel* atom = board_->atom(i);
        connect(atom, &MouseLabel::pressed, this, forward(i, &Puzzle::AtomMouseDown, true));
        connect(atom, &MouseLabel::moved, this, forward(i, &Puzzle::AtomMouseMove, false));
        connect(atom, &MouseLabel::released, this, forward(i, &Puzzle::AtomMouseUp, true));
    }
    // `clicked` comes only when the left button went down and up on the label, so a press that is
    // dragged off it does nothing.
    connect(board_->ergebnis(), &MouseLabel::clicked, this, [this] { puzzle_.ErgebnisClick(); });
}

void PuzzleWindow::bindKeys() {
    connect(board_, &BoardWidget::keyPressed, this,
            [this](Taste taste) { puzzle_.TasteDruecken(taste); });
    connect(board_, &BoardWidget::textTyped, this,
            [this](const QString& text) { puzzle_.TextTippen(text.toStdString()); });
    bindMenuKey(*this, board_);
    // Qt tells assistive technology that the board has the focus; the framed control is
    // what the player is on, so it is named after that, once Qt has done so.
    connect(
        board_, &BoardWidget::focusEntered, this,
        [this] { repeatAccessibleFocus(board_->focusFrameControl()); }, Qt::QueuedConnection);
}

void PuzzleWindow::bindMenu() {
    ansage_->announceSubmenus(*menuBar());
    connect(menu_.mNeu, &QAction::triggered, this, [this] { puzzle_.MNeu(); });
    connect(menu_.mTest, &QAction::triggered, this, [this] { puzzle_.MTest(); });
    connect(menu_.mTipp, &QAction::triggered, this, [this] { puzzle_.MTipp(); });
    connect(menu_.mRegeln, &QAction::triggered, this, [this] { showRules(*this); });
    connect(menu_.mErgebnis, &QAction::triggered, this, [this] { puzzle_.MErgebnisKopieren(); });
    connect(menu_.mLoesungen, &QAction::triggered, this, [this] { puzzle_.MLoesungen(); });
    connect(menu_.mStatistik, &QAction::triggered, this, [this] { puzzle_.MStatistik(); });
    connect(menu_.mMax, &QAction::triggered, this, [this] { puzzle_.MMax(); });
    connect(menu_.m0, &QAction::triggered, this, [this] { puzzle_.M0(); });
    connect(menu_.m1, &QAction::triggered, this, [this] { puzzle_.M1(); });
    connect(menu_.mCodeKopieren, &QAction::triggered, this,
            [this] { puzzle_.MRaetselcodeKopieren(); });
    connect(menu_.mCodeEingeben, &QAction::triggered, this,
            [this] { puzzle_.MRaetselcodeEingeben(); });
    connect(menu_.mTagesraetsel, &QAction::triggered, this,
            [this] { puzzle_.MTagesraetsel(localDate()); });
    for (std::size_t k = 0; k < menu_.mSchwierigkeit.size(); ++k) {
        connect(menu_.mSchwierigkeit[k], &QAction::triggered, this,
                [this, k] { puzzle_.MSchwierigkeit(static_cast<Schwierigkeit>(k)); });
    }
    connect(menu_.mInfo, &QAction::triggered, this, [this] { puzzle_.MInfo(); });
    connect(menu_.mEnde, &QAction::triggered, this, [this] { puzzle_.MEnde(); });
}

// The game reckons in twips, the widgets stand on whole pixels. A position that was set and is
// read back here can therefore differ from the one set by the rounding.
float PuzzleWindow::atomLeft(int i) const {
    return toTwips(board_->atom(i)->x());
}

float PuzzleWindow::atomTop(int i) const {
    return toTwips(board_->atom(i)->y());
}

// Only one coordinate changes; the other is taken in pixels from the widget itself, so it is not
// rounded again.
void PuzzleWindow::setAtomLeft(int i, float left) {
    MouseLabel* atom = board_->atom(i);
    atom->move(toPixels(left), atom->y());
}

void PuzzleWindow::setAtomTop(int i, float top) {
    MouseLabel* atom = board_->atom(i);
    atom->move(atom->x(), toPixels(top));
}

// Both coordinates in one move, so the tile never stands at a place made of the new left and the
// old top.
void PuzzleWindow::setAtomPosition(int i, float left, float top) {
    board_->atom(i)->move(toPixels(left), toPixels(top));
}

std::string PuzzleWindow::atomCaption(int i) const {
    return board_->atom(i)->text().toStdString();
}

// The text is part of what MouseLabel compares when it paints, so a new caption makes it give up
// its stored picture by itself.
void PuzzleWindow::setAtomCaption(int i, std::string_view caption) {
    board_->atom(i)->setText(fromUtf8(caption));
}

// A disabled label reports no mouse events, so bindTiles forwards nothing for this tile until it
// is enabled again.
void PuzzleWindow::setAtomEnabled(int i, bool enabled) {
    board_->atom(i)->setEnabled(enabled);
}

void PuzzleWindow::raiseAtom(int i) {
    board_->atom(i)->raise();
}

void PuzzleWindow::showLanding(float left, float top) {
    board_->showLanding(feldPixels(left, top));
}

void PuzzleWindow::hideLanding() {
    board_->hideLanding();
}

float PuzzleWindow::slotLeft(int j) const {
    return toTwips(board_->btom(j)->x());
}

float PuzzleWindow::slotTop(int j) const {
    return toTwips(board_->btom(j)->y());
}

float PuzzleWindow::markerX1(int k) const {
    return toTwips(board_->line2(k)->x());
}

float PuzzleWindow::markerY1(int k) const {
    return toTwips(board_->line2(k)->y());
}

void PuzzleWindow::setErgebnisCaption(std::string_view caption) {
    board_->ergebnis()->setText(fromUtf8(caption));
}

void PuzzleWindow::setErgebnisEnabled(bool enabled) {
    board_->ergebnis()->setEnabled(enabled);
}

void PuzzleWindow::setMTestEnabled(bool enabled) {
    menu_.mTest->setEnabled(enabled);
}

void PuzzleWindow::setMTippEnabled(bool enabled) {
    menu_.mTipp->setEnabled(enabled);
}

void PuzzleWindow::setCaption(std::string_view caption) {
    setWindowTitle(fromUtf8(caption));
}

// frameGeometry includes the title bar and the borders of the window manager, which width() leaves
// out.
float PuzzleWindow::outerWidth() const {
    return toTwips(frameGeometry().width());
}

float PuzzleWindow::outerHeight() const {
    return toTwips(frameGeometry().height());
}

// This method hides the one of the base class; without the qualifier it would call itself without
// end.
void PuzzleWindow::close() {
    QMainWindow::close();
}

// A box of the start-up, before the window is shown, would stand alone on the screen and
// hold the window back until it is closed: it waits for the window.
void PuzzleWindow::messageBox(std::string_view text, std::string_view title,
                              std::string_view vorgelesen) {
    if (imAufbau_) {
        wartendeMeldungen_.push_back({fromUtf8(text), fromUtf8(title), fromUtf8(vorgelesen)});
        return;
    }
    showMessage(this, fromUtf8(text), fromUtf8(title), fromUtf8(vorgelesen));
}

std::optional<std::string> PuzzleWindow::inputBox(std::string_view prompt, std::string_view title,
                                                  std::string_view defaultText) {
    const std::optional<QString> antwort =
        askText(this, fromUtf8(prompt), fromUtf8(title), fromUtf8(defaultText));
    // No answer and an empty answer stay apart: the first gives nullopt, the second an empty
    // string.
    if (!antwort) {
        return std::nullopt;
    }
    return antwort->toStdString();
}

// `index` counts only for Atom and Btom and must be in their range. Ergebnis leaves the switch for
// the return below, which also gives the function a result on every path. Without a default the
// compiler can warn when a new Art is not handled.
QWidget* PuzzleWindow::control(Steuerelement control) const {
    switch (control.art) {
    case Steuerelement::Art::Atom:
        return board_->atom(control.index);
    case Steuerelement::Art::Btom:
        return board_->btom(control.index);
    case Steuerelement::Art::Ergebnis:
        break;
    }
    return board_->ergebnis();
}

void PuzzleWindow::setFocusFrame(Steuerelement ziel) {
    // Read before showFocusFrame moves the frame, since the old control must lose its accessible
    // focus before the new one gets it. If the frame stays where it is, only the last step runs
    // and marks the same control again.
    QWidget* vorher = board_->focusFrameControl();
    QWidget* jetzt = control(ziel);
    if (vorher != jetzt) {
        setAccessibleFocus(vorher, false);
        board_->showFocusFrame(jetzt);
    }
    setAccessibleFocus(jetzt, true);
}

// Many desktops have no bell that sounds: the frame blinks as well.
void PuzzleWindow::beep() {
    QApplication::beep();
    board_->flashFocusFrame();
}

// Only real changes are passed on. A screen reader reads the texts when it comes to a
// control; what it must hear at once goes through announce.
void PuzzleWindow::describe(Steuerelement ziel, const Beschreibung& beschreibung) {
    QWidget* widget = control(ziel);
    if (const QString name = fromUtf8(beschreibung.name); widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
    if (const QString hinweis = fromUtf8(beschreibung.hinweis);
        widget->accessibleDescription() != hinweis) {
        widget->setAccessibleDescription(hinweis);
    }
    setAccessibleValue(widget, fromUtf8(beschreibung.wert));
}

void PuzzleWindow::announce(std::string_view text) {
    ansage_->announce(fromUtf8(text));
}

// A screen reader names the window by its accessible name where it has one.
void PuzzleWindow::nameWindow(std::string_view name) {
    setAccessibleName(fromUtf8(name));
}

void PuzzleWindow::showTyped(int slot, std::string_view text) {
    board_->showTyped(slot, fromUtf8(text));
}

void PuzzleWindow::saveSettings(const Einstellungen& einstellungen) {
    settings_.write(einstellungen);
}

void PuzzleWindow::loadJournal() {
    // The lines there now are the earlier runs'; this run's own come after them.
    const std::uint64_t bis = journal_ ? journal_->size() : 0;
    if (bis == 0) {
        // Nothing to wait for: no thread, whose start would cost more than this.
        if (journal_) {
            gelesen_ = journal_->read([](const Spielbericht&) {}, 0);
        }
        journalGelesen_ = true;
        puzzle_.StatistikLaden(Statistik{});
        return;
    }
    laden_ = std::jthread([this, bis](const std::stop_token& halt) {
        auto statistik = std::make_shared<Statistik>();
        JournalFile::Gelesen gelesen;
        try {
            gelesen = journal_->read(
                [&statistik](const Spielbericht& bericht) { statistik->hinzufuegen(bericht); }, bis,
                halt);
        } catch (const std::bad_alloc&) {
            // More games than memory: none of them, and the dialog says the file failed.
            statistik = std::make_shared<Statistik>();
            gelesen = JournalFile::Gelesen{.lesbar = false};
        }
        if (gelesen.abgebrochen) {
            return;
        }
        QMetaObject::invokeMethod(
            this,
            [this, statistik, gelesen] {
                if (laden_.get_stop_token().stop_requested()) {
                    return; // a reset came first
                }
                gelesen_ = gelesen;
                journalGelesen_ = true;
                puzzle_.StatistikLaden(std::move(*statistik));
            },
            Qt::QueuedConnection);
    });
}

QString PuzzleWindow::journalNote() const {
    if (!journal_) {
        return QStringLiteral("Quirlex kennt keinen Ordner für seine Daten: Weder XDG_DATA_HOME "
                              "noch HOME ist gesetzt, und die Benutzerdatenbank nennt kein "
                              "Heimverzeichnis. Die Spiele werden nicht aufgehoben.");
    }
    const QString datei = QString::fromStdString(journal_->path().string());
    QStringList saetze;
    if (!journalGelesen_) {
        saetze << QStringLiteral("Die Spiele früherer Sitzungen werden noch aus %1 gelesen; "
                                 "bis dahin zählen hier nur die Spiele dieser Sitzung.")
                      .arg(datei);
    }
    if (!gelesen_.lesbar) {
        saetze << QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(datei);
    } else if (gelesen_.uebersprungen == 1) {
        saetze << QStringLiteral("Eine Zeile in %1 war nicht lesbar und fehlt hier.").arg(datei);
    } else if (gelesen_.uebersprungen > 1) {
        saetze << QStringLiteral("%1 Zeilen in %2 waren nicht lesbar und fehlen hier.")
                      .arg(gelesen_.uebersprungen)
                      .arg(datei);
    }
    if (gelesen_.doppelt == 1) {
        saetze << QStringLiteral("Eine Zeile stand doppelt in %1 und zählt einmal.").arg(datei);
    } else if (gelesen_.doppelt > 1) {
        saetze << QStringLiteral("%1 Zeilen standen doppelt in %2 und zählen einmal.")
                      .arg(gelesen_.doppelt)
                      .arg(datei);
    }
    if (schreibfehler_) {
        saetze << QStringLiteral("Spiele dieser Sitzung konnten nicht in %1 gespeichert werden.")
                      .arg(datei);
    }
    return saetze.join(QLatin1Char(' '));
}

void PuzzleWindow::recordGame(const Spielbericht& bericht) {
    if (!journal_ || !journal_->append(bericht)) {
        schreibfehler_ = true;
    }
}

bool PuzzleWindow::showStatistics(const Kennzahlen& zahlen, bool nachFrage) {
    StatisticsDialog dialog(zahlen, journalNote(), this);
    if (nachFrage) {
        dialog.focusReset();
    }
    dialog.exec();
    return dialog.resetChosen();
}

bool PuzzleWindow::askYesNo(std::string_view text, std::string_view title) {
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function, which takes the parent as a third argument.
    return ui::askYesNo(this, fromUtf8(text), fromUtf8(title));
}

// No journal yet is a journal reset already. A missing file sets the error code too.
bool PuzzleWindow::resetJournal() {
    if (!journal_) {
        return true;
    }
    std::error_code fehler;
    const auto art = std::filesystem::symlink_status(journal_->path(), fehler).type();
    if (art == std::filesystem::file_type::not_found) {
        return true;
    }
    if (fehler) {
        return false;
    }
    if (!journal_->moveAside()) {
        return false;
    }
    // What is still being read is in the file moved aside.
    laden_.request_stop();
    gelesen_ = {};
    journalGelesen_ = true;
    schreibfehler_ = false;
    return true;
}

void PuzzleWindow::setMErgebnisEnabled(bool enabled) {
    menu_.mErgebnis->setEnabled(enabled);
}

void PuzzleWindow::setMLoesungenEnabled(bool enabled) {
    menu_.mLoesungen->setEnabled(enabled);
}

void PuzzleWindow::showSolutions(std::string_view title, const std::vector<Loesungszeile>& zeilen) {
    SolutionsDialog dialog(fromUtf8(title), zeilen, this);
    dialog.exec();
}

void PuzzleWindow::setClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(fromUtf8(text));
}

// 0 checks m0 and every other value m1. The exclusive group takes the mark from the other item.
void PuzzleWindow::setStellenChecked(std::int16_t stellen) {
    (stellen == 0 ? menu_.m0 : menu_.m1)->setChecked(true);
}

void PuzzleWindow::setSchwierigkeitChecked(Schwierigkeit schwierigkeit) {
    // The enum's value is the index, as in buildMenuTree. It must be from 0 to 3, since operator[]
    // does not check it.
    menu_.mSchwierigkeit[static_cast<std::size_t>(schwierigkeit)]->setChecked(true);
}

} // namespace quirlex::ui
