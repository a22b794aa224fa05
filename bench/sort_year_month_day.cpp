// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "dates.h"

// Sorts the dates as year_month_day, whose operators compare year, month and day in turn.
int main()
{
    auto dates = makeDates([](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        // Nothing is checked against the calendar here: a 31 February is held as given and still
        // takes its place in the order.
        return std::chrono::year_month_day{std::chrono::year{rok},
                                           std::chrono::month{static_cast<unsigned>(miesiac)},
                                           std::chrono::day{static_cast<unsigned>(dzien)}};
    });
    std::sort(dates.begin(), dates.end());
    std::printf("%d\n",
                static_cast<int>(dates.front().year()) + static_cast<int>(dates.back().year()));
}
