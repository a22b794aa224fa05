// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <cstdio>
#include <unordered_set>

#include "dates.h"

// The same dates packed into one integer each, which the standard library
// hashes as it is.
int main()
{
    const auto dates = makeDates([](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return std::uint64_t{static_cast<std::uint32_t>(rok)} << 9 |
               std::uint64_t{static_cast<std::uint32_t>(miesiac)} << 5 |
               static_cast<std::uint32_t>(dzien);
    });
    const std::unordered_set<std::uint64_t> unique(dates.begin(), dates.end());
    std::printf("%zu\n", unique.size());
}
