// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Vorarbeiter.h"

#include "puzzle/Tagesraetsel.h"
#include "runtime/RandomSource.h"
#include "solver/BekannteGestalten.h"
#include "solver/Gewinnanteil.h"
#include "term/Term.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

namespace quirlex {

// One job. Its inputs are set when it is ordered and its results by the worker while it is
// in hand; both sides see its state only under the lock, so a result is complete once the
// state says so.
struct Vorarbeiter::Stueck {
    enum class Art : std::uint8_t { Loesungen, Raetsel, Tag };
    enum class Stand : std::uint8_t { Offen, InArbeit, Fertig, Weg };

    Art art;
    Stand stand = Stand::Offen;
    // Set when a new order drops the job, read by the worker without the lock.
    std::atomic<bool> verworfen{false};
    Raetselinhalt inhalt; // for Loesungen the puzzle in play, otherwise the result
    Vorgaben vorgaben;
    Schwierigkeit klasse = Schwierigkeit::Beliebig; // for Raetsel: the class it was made of
    std::unique_ptr<RandomSource> zufall;           // for Raetsel: after its draws once Fertig
    Datum tag;
    std::vector<Reihe> loesungen;
};

namespace {

struct Abgebrochen : std::exception {};

// The source of a puzzle in the making, which ends the making at its next draw once the
// job is dropped or the worker is to stop: generation draws at every attempt, and some
// settings need many attempts, so no walk outlasts its use.
class Abbrechbar final : public RandomSource {
public:
    Abbrechbar(RandomSource& quelle, const std::atomic<bool>& verworfen, std::stop_token halt)
        : quelle_(quelle), verworfen_(verworfen), halt_(std::move(halt)) {}

    float next() override {
        pruefen();
        return quelle_.next();
    }
    void reseed() override {
        pruefen();
        quelle_.reseed();
    }
    std::unique_ptr<RandomSource> kopie() const override { return quelle_.kopie(); }
    void fortsetzen(const RandomSource& kopie) override { quelle_.fortsetzen(kopie); }

private:
    void pruefen() const {
        if (verworfen_.load(std::memory_order_relaxed) || halt_.stop_requested()) {
            throw Abgebrochen{};
        }
    }

    RandomSource& quelle_;
    const std::atomic<bool>& verworfen_;
    std::stop_token halt_;
};

} // namespace

bool Vorarbeiter::erledigen(Stueck& s, Gewinnanteil& gewinnanteil, Term& term,
                            std::stop_token halt) noexcept {
    try {
        switch (s.art) {
        case Stueck::Art::Loesungen:
            term.STerm(s.inhalt.term());
            s.loesungen = Loesungen(s.inhalt.teile, term);
            break;
        case Stueck::Art::Raetsel: {
            Abbrechbar zufall(*s.zufall, s.verworfen, std::move(halt));
            GemachtesRaetsel gemacht = RaetselMachen(zufall, s.vorgaben, gewinnanteil, term);
            s.inhalt = std::move(gemacht.inhalt);
            s.klasse = gemacht.klasse;
        } break;
        case Stueck::Art::Tag:
            s.inhalt = Tagesraetsel(s.tag);
            break;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Vorarbeiter::Vorarbeiter() : thread_([this](std::stop_token halt) { arbeiten(halt); }) {}

Vorarbeiter::Vorarbeiter(const Vorgaben& vorgaben, const RandomSource& zufall)
    : stuecke_{raetselStueck(vorgaben, zufall)},
      thread_([this](std::stop_token halt) { arbeiten(halt); }) {}

Vorarbeiter::~Vorarbeiter() = default;

void Vorarbeiter::arbeiten(std::stop_token halt) {
    // The worker's own, so that they learn from every puzzle it makes.
    Gewinnanteil gewinnanteil(bekannteGestalten());
    Term term;
    std::unique_lock lock(mutex_);
    for (;;) {
        std::shared_ptr<Stueck> s;
        const bool offen = wechsel_.wait(lock, halt, [&] {
            const auto it = std::find_if(stuecke_.begin(), stuecke_.end(), [](const auto& t) {
                return t->stand == Stueck::Stand::Offen;
            });
            s = it == stuecke_.end() ? nullptr : *it;
            return s != nullptr;
        });
        if (!offen) {
            return; // asked to stop
        }
        s->stand = Stueck::Stand::InArbeit;
        lock.unlock();
        const bool fertig = erledigen(*s, gewinnanteil, term, halt);
        lock.lock();
        s->stand = fertig ? Stueck::Stand::Fertig : Stueck::Stand::Weg;
        wechsel_.notify_all();
    }
}

std::shared_ptr<Vorarbeiter::Stueck> Vorarbeiter::raetselStueck(const Vorgaben& vorgaben,
                                                                const RandomSource& zufall) {
    auto raetsel = std::make_shared<Stueck>();
    raetsel->art = Stueck::Art::Raetsel;
    raetsel->vorgaben = vorgaben;
    raetsel->zufall = zufall.kopie();
    return raetsel;
}

void Vorarbeiter::beauftragen(const Raetselinhalt& gespielt, const std::vector<Vorgaben>& naechste,
                              const RandomSource& zufall) {
    std::vector<std::shared_ptr<Stueck>> neu;
    auto loesungen = std::make_shared<Stueck>();
    loesungen->art = Stueck::Art::Loesungen;
    loesungen->inhalt = gespielt;
    neu.push_back(std::move(loesungen));
    for (const Vorgaben& vorgaben : naechste) {
        neu.push_back(raetselStueck(vorgaben, zufall));
    }
    const std::lock_guard lock(mutex_);
    // A job in hand of the last deal ends into a Stueck that no one looks at any more.
    std::erase_if(stuecke_, [](const auto& s) {
        if (s->art == Stueck::Art::Tag) {
            return false;
        }
        s->verworfen = true;
        return true;
    });
    stuecke_.insert(stuecke_.end(), neu.begin(), neu.end());
    wechsel_.notify_all();
}

void Vorarbeiter::tageVorbereiten(const std::vector<Datum>& tage) {
    const std::lock_guard lock(mutex_);
    std::erase_if(stuecke_, [](const auto& s) { return s->art == Stueck::Art::Tag; });
    for (const Datum& tag : tage) {
        auto s = std::make_shared<Stueck>();
        s->art = Stueck::Art::Tag;
        s->tag = tag;
        stuecke_.push_back(std::move(s));
    }
    wechsel_.notify_all();
}

std::shared_ptr<Vorarbeiter::Stueck> Vorarbeiter::fertiges(std::unique_lock<std::mutex>& lock,
                                                           const Passt& passt) {
    const auto it =
        std::find_if(stuecke_.begin(), stuecke_.end(), [&](const auto& s) { return passt(*s); });
    if (it == stuecke_.end()) {
        return nullptr;
    }
    std::shared_ptr<Stueck> s = *it;
    if (s->stand == Stueck::Stand::Offen) {
        s->stand = Stueck::Stand::Weg; // quicker done on the spot than waited for
    }
    wechsel_.wait(lock, [&] { return s->stand != Stueck::Stand::InArbeit; });
    return s->stand == Stueck::Stand::Fertig ? s : nullptr;
}

std::optional<std::vector<Reihe>> Vorarbeiter::loesungenNehmen() {
    std::unique_lock lock(mutex_);
    const std::shared_ptr<Stueck> s =
        fertiges(lock, [](const Stueck& t) { return t.art == Stueck::Art::Loesungen; });
    if (!s) {
        return std::nullopt;
    }
    s->stand = Stueck::Stand::Weg;
    return std::move(s->loesungen);
}

std::optional<Vorrat> Vorarbeiter::raetselNehmen(const Vorgaben& vorgaben) {
    std::unique_lock lock(mutex_);
    const std::shared_ptr<Stueck> s = fertiges(lock, [&](const Stueck& t) {
        return t.art == Stueck::Art::Raetsel && t.vorgaben == vorgaben;
    });
    if (!s) {
        return std::nullopt;
    }
    s->stand = Stueck::Stand::Weg;
    return Vorrat{std::move(s->inhalt), s->klasse, std::move(s->zufall)};
}

std::optional<Raetselinhalt> Vorarbeiter::tagesraetselNehmen(const Datum& tag) {
    std::unique_lock lock(mutex_);
    // A daily puzzle may be played again the same day: it stays.
    const std::shared_ptr<Stueck> s = fertiges(lock, [&](const Stueck& t) {
        return t.art == Stueck::Art::Tag && t.tag == tag && t.stand != Stueck::Stand::Weg;
    });
    if (!s) {
        return std::nullopt;
    }
    return s->inhalt;
}

std::optional<Raetselinhalt> Vorarbeiter::fertigesRaetsel(const Vorgaben& vorgaben) {
    const std::lock_guard lock(mutex_);
    for (const std::shared_ptr<Stueck>& s : stuecke_) {
        if (s->art == Stueck::Art::Raetsel && s->vorgaben == vorgaben &&
            s->stand == Stueck::Stand::Fertig && s->klasse == vorgaben.schwierigkeit) {
            return s->inhalt;
        }
    }
    return std::nullopt;
}

void Vorarbeiter::abwarten() {
    std::unique_lock lock(mutex_);
    wechsel_.wait(lock, [&] {
        return std::none_of(stuecke_.begin(), stuecke_.end(), [](const auto& s) {
            return s->stand == Stueck::Stand::Offen || s->stand == Stueck::Stand::InArbeit;
        });
    });
}

} // namespace quirlex
