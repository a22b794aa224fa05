// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <cstdio>
#include <format>
#include <iterator>
#include <string>

#include "Data.h"
#include "DataText.h"
#include "dates.h"

// Formats the dates one at a time with std::format, each into a temporary string appended to out,
// whose final length is printed so the work is used.
int main()
{
    const auto dates = makeDates([](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return Data(dzien, miesiac, rok);
    });
    std::string out;
    for (const Data& d : dates) {
        out += std::format("{}", d);
        out += '\n';
    }
    std::printf("%zu\n", out.size());
}
