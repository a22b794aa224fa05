// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "Data.h"
#include "DataFmt.h"
#include "dates.h"

// Formats the dates one at a time with fmt::format, each into a temporary string appended to a
// growing one, and prints the total length.
int main()
{
    const auto dates = makeDates([](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return Data(dzien, miesiac, rok);
    });
    std::string out;
    for (const Data& d : dates) {
        out += fmt::format("{}", d);
        out += '\n';
    }
    std::printf("%zu\n", out.size());
}
