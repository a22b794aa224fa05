// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <cstdio>
#include <unordered_set>

#include "Data.h"
#include "dates.h"

// A million dates into a set, then each looked up, and each a year later.
int main()
{
    const auto dates = makeDates([](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return Data(dzien, miesiac, rok);
    });
    const auto later = makeDates([](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return Data(dzien, miesiac, rok + 1);
    });
    const std::unordered_set<Data> unique(dates.begin(), dates.end());
    std::size_t found = 0;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        found += unique.count(dates[i]) + unique.count(later[i]);
    }
    std::printf("%zu %zu\n", unique.size(), found);
}
