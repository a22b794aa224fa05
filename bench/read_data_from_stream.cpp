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
// with from_stream, the end of each line taken by get(); or only the get().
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
    std::uint64_t sum = 0;
    for (int i = 0; i < kDates; ++i) {
        std::uint64_t key = 0;
        if constexpr (kVariant == Variant::kLibrary) {
            if (!from_stream(in, "%d.%m.%Y", d)) {
                break;
            }
            key = std::hash<Data>{}(d);
        } else {
            key = standInKey(i);
        }
        if (in.get() != '\n' && kVariant == Variant::kLibrary) {
            break;
        }
        sum += key;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(sum));
}
