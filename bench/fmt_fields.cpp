// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "dates.h"

// The work of fmt_data.cpp with {fmt} alone: the three fields, padded.
int main()
{
    const auto dates = makePlainDates();
    std::string out;
    for (const PlainDate& d : dates) {
        out += fmt::format("{:04}-{:02}-{:02}", d.rok, d.miesiac, d.dzien);
        out += '\n';
    }
    std::printf("%zu\n", out.size());
}
