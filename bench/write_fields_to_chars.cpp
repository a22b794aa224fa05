// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdio>
#include <string>

#include "dates.h"

// The work of write_data_to_chars.cpp by hand: std::to_chars for each field,
// zero-padded, into a buffer.
int main()
{
    const auto dates = makePlainDates();
    std::string text(dates.size() * kLineSize, '\0');
    char* out = text.data();
    for (const PlainDate& d : dates) {
        out = writeDate(out, d.dzien, d.miesiac, d.rok);
        *out++ = '\n';
    }
    std::printf("%td %d\n", out - text.data(), text[text.size() / 2]);
}
