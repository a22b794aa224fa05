// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <cstdio>
#include <unordered_set>

#include "Data.h"
#include "dates.h"

int main()
{
    const auto dates = makeDates([](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return Data(dzien, miesiac, rok);
    });
    const std::unordered_set<Data> unique(dates.begin(), dates.end());
    std::printf("%zu\n", unique.size());
}
