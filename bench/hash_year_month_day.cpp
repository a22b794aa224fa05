// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <unordered_set>

#include "dates.h"

// The work of hash_data.cpp on year_month_day, hashed to the same bits.
struct Hash {
    // The day, at most 31, fills bits 0-4 and the month, at most 12, bits 5-8, so the year starts
    // at bit 9 and no field overlaps another: 2026-03-15 gives 1037312 + 96 + 15 = 1037423.
    std::size_t operator()(const std::chrono::year_month_day& d) const noexcept
    {
        // The step through uint32_t keeps a negative year from sign-extending into the upper 32
        // bits.
        return std::hash<std::uint64_t>{}(
            std::uint64_t{static_cast<std::uint32_t>(static_cast<int>(d.year()))} << 9 ^
            std::uint64_t{static_cast<unsigned>(d.month())} << 5 ^
            std::uint64_t{static_cast<unsigned>(d.day())});
    }
};

int main()
{
    const auto make = [](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return std::chrono::year_month_day{std::chrono::year{rok},
                                           std::chrono::month{static_cast<unsigned>(miesiac)},
                                           std::chrono::day{static_cast<unsigned>(dzien)}};
    };
    const auto dates = makeDates(make);
    // makeDates starts from the same seed on every call, so later[i] is dates[i] one year on.
    const auto later = makeDates([&](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return make(dzien, miesiac, rok + 1);
    });
    const std::unordered_set<std::chrono::year_month_day, Hash> unique(dates.begin(), dates.end());
    std::size_t found = 0;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        // A set's count is 0 or 1, and dates[i] is always present, so found is at least kDates.
        found += unique.count(dates[i]) + unique.count(later[i]);
    }
    std::printf("%zu %zu\n", unique.size(), found);
}
