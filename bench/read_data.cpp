// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "Data.h"
#include "DataText.h"
#include "dates.h"

// Parses the lines with operator>> until the text runs out, and sums the dates' hashes so that
// each result is used.
int main()
{
    std::istringstream in(datesText());
    Data d;
    std::int64_t sum = 0;
    while (in >> d) {
        sum += static_cast<std::int64_t>(std::hash<Data>{}(d));
    }
    std::printf("%lld\n", static_cast<long long>(sum));
}
