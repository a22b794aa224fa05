// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef BENCH_DATES_H
#define BENCH_DATES_H

#include <cstdint>
#include <vector>

constexpr int kDates = 100'000;

// The same pseudo-random dates in every program, day 1-31, month 1-12 and
// year 1-9999, each made by make(day, month, year).
template <class Make> auto makeDates(Make make)
{
    constexpr std::uint32_t kMultiplier = 1'664'525;
    constexpr std::uint32_t kIncrement = 1'013'904'223;
    constexpr std::uint32_t kDropped = 8; // the low bits of the generator repeat soonest
    std::vector<decltype(make(1, 1, 1))> dates;
    dates.reserve(kDates);
    std::uint32_t state = 2026;
    for (int i = 0; i < kDates; ++i) {
        state = state * kMultiplier + kIncrement;
        const std::uint32_t r = state >> kDropped;
        dates.push_back(make(static_cast<std::int32_t>(r % 31 + 1),
                             static_cast<std::int32_t>(r / 31 % 12 + 1),
                             static_cast<std::int32_t>(r / (31 * 12) % 9999 + 1)));
    }
    return dates;
}

#endif // BENCH_DATES_H
