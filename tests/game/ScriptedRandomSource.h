// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/RandomSource.h"

#include <deque>
#include <initializer_list>
#include <optional>
#include <random>
#include <stdexcept>

namespace quirlex {

// Draws exactly the numbers it is given. Without a seed it throws when the script runs
// out, so a test that draws more than it planned fails; with a seed it goes on with a
// repeatable stream. Reseeding only counts.
class ScriptedRandomSource final : public KopierbareQuelle<ScriptedRandomSource> {
public:
    ScriptedRandomSource() = default;
    explicit ScriptedRandomSource(unsigned seed) : engine_(std::in_place, seed) {}

    void add(std::initializer_list<float> draws) { script_.insert(script_.end(), draws); }
    void add(float draw) { script_.push_back(draw); }

    float next() override {
        if (!script_.empty()) {
            const float u = script_.front();
            script_.pop_front();
            return u;
        }
        if (!engine_) {
            throw std::logic_error("random script exhausted");
        }
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(*engine_);
    }
    void reseed() override { ++reseeds_; }

    std::size_t left() const noexcept { return script_.size(); }
    int reseeds() const noexcept { return reseeds_; }

private:
    std::deque<float> script_;
    std::optional<std::mt19937> engine_;
    int reseeds_ = 0;
};

} // namespace quirlex
