// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "dates.h"

// The work of read_data.cpp by hand: std::from_chars for each field, the
// separators checked.
int main()
{
    const std::string text = datesText();
    const char* at = text.data();
    const char* const end = at + text.size();
    std::int64_t sum = 0;
    while (at != end) {
        std::int32_t rok = 0;
        std::int32_t miesiac = 0;
        std::int32_t dzien = 0;
        std::from_chars_result r = std::from_chars(at, end, rok);
        // std::from_chars stops at the first character that is no digit, so in "2026-03-15" r.ptr
        // is at the first '-'. It may also be end, which is ruled out before it is read.
        if (r.ec != std::errc{} || r.ptr == end || *r.ptr != '-') {
            break;
        }
        // The + 1 matters: started on the separator itself, std::from_chars would take "-03" as
        // minus 3.
        r = std::from_chars(r.ptr + 1, end, miesiac);
        if (r.ec != std::errc{} || r.ptr == end || *r.ptr != '-') {
            break;
        }
        r = std::from_chars(r.ptr + 1, end, dzien);
        if (r.ec != std::errc{} || r.ptr == end || *r.ptr != '\n') {
            break;
        }
        at = r.ptr + 1;
        // The fields are packed into separate bits, the year from bit 9 and the month from bit 5,
        // before hashing.
        sum += static_cast<std::int64_t>(
            std::hash<std::uint64_t>{}(std::uint64_t{static_cast<std::uint32_t>(rok)} << 9 ^
                                       std::uint64_t{static_cast<std::uint32_t>(miesiac)} << 5 ^
                                       std::uint64_t{static_cast<std::uint32_t>(dzien)}));
    }
    std::printf("%lld\n", static_cast<long long>(sum));
}
