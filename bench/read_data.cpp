// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <cstdio>
#include <functional>
#include <sstream>

#include "Data.h"
#include "DataText.h"
#include "dates.h"
#include "floors.h"

// A million dates read with >>; or with the floor's stream reader of the
// one shape; or neither.
int main()
{
    std::istringstream in(datesText());
    Data d;
    std::uint64_t sum = 0;
    for (int i = 0; i < kDates; ++i) {
        std::uint64_t key = 0;
        if constexpr (kVariant == Variant::kLibrary) {
            if (!(in >> d)) {
                break;
            }
            key = std::hash<Data>{}(d);
        } else if constexpr (kVariant == Variant::kFloor) {
            PlainDate fields{};
            if (!floors::readShape(in, fields)) {
                break;
            }
            key = keyOf(fields);
        } else {
            key = standInKey(i);
        }
        sum += key;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(sum));
}
