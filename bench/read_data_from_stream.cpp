// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <cstdio>
#include <functional>
#include <sstream>

#include "Data.h"
#include "DataText.h"
#include "dates.h"

// The work of read_data.cpp with the dates written as DD.MM.YYYY and read
// with from_stream, the end of each line taken by get().
int main()
{
    std::istringstream in(
        datesText([](char* out, std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
            out = writePadded(out, dzien, 2);
            *out++ = '.';
            out = writePadded(out, miesiac, 2);
            *out++ = '.';
            return writePadded(out, rok, 4);
        }));
    Data d;
    std::int64_t sum = 0;
    while (from_stream(in, "%d.%m.%Y", d) && in.get() == '\n') {
        sum += static_cast<std::int64_t>(std::hash<Data>{}(d));
    }
    std::printf("%lld\n", static_cast<long long>(sum));
}
