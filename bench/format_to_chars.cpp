// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <cstdio>
#include <string>

#include "dates.h"

// The work of format_data.cpp by hand: std::to_chars into a string.
struct Date {
    std::int32_t dzien;
    std::int32_t miesiac;
    std::int32_t rok;
};

int main()
{
    const auto dates = makeDates([](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return Date{dzien, miesiac, rok};
    });
    std::string out;
    for (const Date& d : dates) {
        char line[10];
        out += std::string(line, writeDate(line, d.dzien, d.miesiac, d.rok));
        out += '\n';
    }
    std::printf("%zu\n", out.size());
}
