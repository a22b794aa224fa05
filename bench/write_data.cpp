// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "Data.h"
#include "DataText.h"
#include "dates.h"

// Writes every date and a newline through operator<< into one string stream.
int main()
{
    const auto dates = makeDates([](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return Data(dzien, miesiac, rok);
    });
    std::ostringstream out;
    for (const Data& d : dates) {
        out << d << '\n';
    }
    // str() copies the whole text, so that copy is part of the work too.
    std::printf("%zu\n", out.str().size());
}
