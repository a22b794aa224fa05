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
#include "floors.h"

// The work of read_from_chars.cpp with the date's from_chars; or the
// floor's reader of the one shape; or neither.
int main()
{
    const std::string text = datesText();
    const char* at = text.data();
    const char* const end = at + text.size();
    Data d;
    std::uint64_t sum = 0;
    for (int i = 0; i < kDates; ++i) {
        const char* read = nullptr;
        std::uint64_t key = 0;
        if constexpr (kVariant == Variant::kLibrary) {
            const std::from_chars_result r = from_chars(at, end, d);
            // A failed parse becomes nullptr, the floor reader's own sign of failure, so that one
            // test below serves both.
            read = r.ec == std::errc{} ? r.ptr : nullptr;
            key = std::hash<Data>{}(d);
        } else if constexpr (kVariant == Variant::kFloor) {
            PlainDate fields{};
            read = floors::readShape(at, end, fields);
            key = keyOf(fields);
        } else {
            // Each line is ten characters and a newline, so date i starts at 11 * i: for i = 1, at
            // is 11 and read lands on the newline at 21.
            read = at + floors::kShape;
            key = standInKey(i);
        }
        // Null and end are ruled out before *read is evaluated. A break drops this date's key, and
        // the sum so far is still printed.
        if (read == nullptr || read == end || *read != '\n') {
            break;
        }
        at = read + 1;
        sum += key;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(sum));
}
