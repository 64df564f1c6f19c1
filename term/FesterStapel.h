// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <type_traits>

namespace quirlex {

// A stack of at most N values held in place, for an evaluation that is copied at every step
// of a search: a copy moves only the values in use and allocates nothing. The caller makes
// sure that it never holds more than N.
template <typename T, std::size_t N> class FesterStapel {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    FesterStapel() = default;
    FesterStapel(const FesterStapel& anderer) noexcept { *this = anderer; }
    FesterStapel& operator=(const FesterStapel& anderer) noexcept {
        groesse_ = anderer.groesse_;
        std::copy_n(anderer.werte_.begin(), groesse_, werte_.begin());
        return *this;
    }

    bool empty() const noexcept { return groesse_ == 0; }
    void clear() noexcept { groesse_ = 0; }
    void push_back(const T& wert) noexcept {
        assert(groesse_ < N);
        werte_[groesse_++] = wert;
    }
    void pop_back() noexcept { --groesse_; }
    T& back() noexcept { return werte_[groesse_ - 1]; }
    const T& back() const noexcept { return werte_[groesse_ - 1]; }

private:
    std::array<T, N> werte_;
    std::size_t groesse_ = 0;
};

} // namespace quirlex
