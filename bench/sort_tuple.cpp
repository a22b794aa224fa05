// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <tuple>

#include "dates.h"

// Sorts the dates as tuples, which compare from the first element on: the year must therefore come
// first, then the month and the day.
int main()
{
    auto dates = makeDates([](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return std::tuple<int, int, int>(rok, miesiac, dzien);
    });
    std::sort(dates.begin(), dates.end());
    std::printf("%d\n", std::get<0>(dates.front()) + std::get<0>(dates.back()));
}
