// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "Data.h"
#include "DataText.h"
#include "dates.h"

// The work of read_from_chars.cpp with the date's from_chars.
int main()
{
    const std::string text = datesText();
    const char* at = text.data();
    const char* const end = at + text.size();
    Data d;
    std::int64_t sum = 0;
    while (at != end) {
        const std::from_chars_result r = from_chars(at, end, d);
        // The test against end must come before *r.ptr, which would otherwise read past the text.
        // A malformed line ends the loop with the sum so far.
        if (r.ec != std::errc{} || r.ptr == end || *r.ptr != '\n') {
            break;
        }
        // from_chars skips no white space, so the newline is stepped over here.
        at = r.ptr + 1;
        sum += static_cast<std::int64_t>(std::hash<Data>{}(d));
    }
    std::printf("%lld\n", static_cast<long long>(sum));
}
