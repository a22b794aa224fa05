// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "dates.h"

// The work of write_data.cpp by hand: std::to_chars and write.
int main()
{
    const auto dates = makePlainDates();
    std::ostringstream out;
    for (const PlainDate& d : dates) {
        char line[11];
        char* end = writeDate(line, d.dzien, d.miesiac, d.rok);
        *end++ = '\n';
        out.write(line, end - line);
    }
    std::printf("%zu\n", out.str().size());
}
