// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "Data.h"
#include "DataText.h"
#include "dates.h"
#include "floors.h"

// A million dates written with <<, a line each; or with the floor's stream
// writer of the one shape; or only their lines' ends.
int main()
{
    const auto dates = makeDates([](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return Data(dzien, miesiac, rok);
    });
    std::ostringstream out;
    for (const Data& d : dates) {
        if constexpr (kVariant == Variant::kLibrary) {
            out << d;
        } else if constexpr (kVariant == Variant::kFloor) {
            floors::writeShape(out, fieldsOf(d));
        }
        out << '\n';
    }
    std::printf("%zu\n", out.str().size());
}
