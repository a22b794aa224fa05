// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <format>
#include <string>

#include "Data.h"
#include "DataText.h"
#include "dates.h"

// A million calendar dates formatted as "{:%A, %d %B %Y}" with std::format:
// Data, or year_month_day as the floor; or neither.
int main()
{
    // The dates' days kept to 1-28, so that each is a calendar date.
    constexpr std::int32_t kDaysInEveryMonth = 28;
    const auto dates = makeDates([](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return PlainDate{(dzien - 1) % kDaysInEveryMonth + 1, miesiac, rok};
    });
    std::string out;
    std::size_t sum = 0;
    for (const PlainDate& d : dates) {
        out.clear();
        if constexpr (kVariant == Variant::kLibrary) {
            std::format_to(std::back_inserter(out), "{:%A, %d %B %Y}",
                           Data(d.dzien, d.miesiac, d.rok));
        } else if constexpr (kVariant == Variant::kFloor) {
            const std::chrono::year_month_day ymd{
                std::chrono::year{d.rok}, std::chrono::month{static_cast<unsigned>(d.miesiac)},
                std::chrono::day{static_cast<unsigned>(d.dzien)}};
            std::format_to(std::back_inserter(out), "{:%A, %d %B %Y}", ymd);
        } else {
            out += static_cast<char>('0' + d.dzien % 10);
        }
        sum += out.size();
    }
    std::printf("%zu\n", sum);
}
