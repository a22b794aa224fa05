// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <cstdio>
#include <string>

#include "dates.h"

// The work of format_data.cpp by hand: std::to_chars into a string.
int main()
{
    const auto dates = makePlainDates();
    std::string out;
    for (const PlainDate& d : dates) {
        char line[10];
        out += std::string(line, writeDate(line, d.dzien, d.miesiac, d.rok));
        out += '\n';
    }
    std::printf("%zu\n", out.size());
}
