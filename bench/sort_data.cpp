// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "Data.h"
#include "dates.h"

// Sorts the dates by Data's own ordering and prints the sum of the earliest and latest years, so
// that the result is used.
int main()
{
    auto dates = makeDates([](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return Data(dzien, miesiac, rok);
    });
    std::sort(dates.begin(), dates.end());
    std::printf("%d\n", static_cast<int>(dates.front().podajRok() + dates.back().podajRok()));
}
