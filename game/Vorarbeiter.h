// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "puzzle/Datum.h"
#include "puzzle/Raetselinhalt.h"
#include "puzzle/Raetselmacher.h"
#include "solver/Loeser.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace quirlex {

class Gewinnanteil;
class RandomSource;
class Term;

// A next puzzle made ahead, the class it was made of, and the copy of the random source
// that made it, as it stands after its draws.
struct Vorrat {
    Raetselinhalt inhalt;
    Schwierigkeit klasse = Schwierigkeit::Beliebig;
    std::unique_ptr<RandomSource> zufall;
};

// One thread for the whole run that works out, while the player thinks, what the next
// action may ask for: the winning rows of the puzzle in play, the next puzzle for the
// settings that may come next, and daily puzzles. It reads and writes no game state: its
// orders carry copies, and each result waits in here until the window thread takes it. A
// result is only ever taken for the order that it was made for, so it is never stale.
class Vorarbeiter {
public:
    Vorarbeiter();
    // Begins at once on one puzzle for `vorgaben`, drawn from a copy of `zufall` as it stands
    // now: the thread finds it when it starts, and no wake-up draws it onto the caller's CPU.
    Vorarbeiter(const Vorgaben& vorgaben, const RandomSource& zufall);
    // Waits for the job in hand, if any, and drops the rest; a puzzle in the making ends at
    // its next attempt.
    ~Vorarbeiter();
    Vorarbeiter(const Vorarbeiter&) = delete;
    Vorarbeiter& operator=(const Vorarbeiter&) = delete;

    // A new deal: drops what is still open of the earlier one and works out, in this order,
    // the winning rows of `gespielt`, then for each of `naechste` the next puzzle, each drawn
    // from its own copy of `zufall` as it stands now.
    void beauftragen(const Raetselinhalt& gespielt, const std::vector<Vorgaben>& naechste,
                     const RandomSource& zufall);
    // The daily puzzles of these days, kept until the next call.
    void tageVorbereiten(const std::vector<Datum>& tage);

    // What was ordered for the last deal and for the days. A job in hand is waited for; one
    // not begun yet is dropped, and nothing is returned for it then, as for one not ordered
    // or failed: the caller works it out itself.
    std::optional<std::vector<Reihe>> loesungenNehmen();
    std::optional<Vorrat> raetselNehmen(const Vorgaben& vorgaben);
    std::optional<Raetselinhalt> tagesraetselNehmen(const Datum& tag);
    // The next puzzle for `vorgaben`, if it is made already and of the class asked for, as a
    // copy that stays here: what one run leaves the next. Never waits.
    std::optional<Raetselinhalt> fertigesRaetsel(const Vorgaben& vorgaben);

    // Until every job ordered is done or dropped: a player's pause, for tests and benchmarks.
    void abwarten();

private:
    struct Stueck;
    using Passt = std::function<bool(const Stueck&)>;
    void arbeiten(std::stop_token halt);
    static std::shared_ptr<Stueck> raetselStueck(const Vorgaben& vorgaben,
                                                 const RandomSource& zufall);
    // The job's work, off the lock; false when it failed (a scripted source that ran out,
    // say), which leaves the job to the window thread, which then meets the failure itself,
    // or when it was dropped or the worker asked to stop before a puzzle was found.
    static bool erledigen(Stueck& s, Gewinnanteil& gewinnanteil, Term& term,
                          std::stop_token halt) noexcept;
    // The first job that `passt`, once done: waited for while in hand, dropped when not begun
    // yet. Nothing when there is none or it did not end done. Under the lock.
    std::shared_ptr<Stueck> fertiges(std::unique_lock<std::mutex>& lock, const Passt& passt);

    std::mutex mutex_;
    std::condition_variable_any wechsel_;
    std::vector<std::shared_ptr<Stueck>> stuecke_;
    // Last, so that the thread has stopped before anything it uses goes.
    std::jthread thread_;
};

} // namespace quirlex
