// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Data.h"
#include "DataText.h"
#include "dates.h"
#include "floors.h"

// The work of write_fields_to_chars.cpp with the date's to_chars; or the
// floor's digit-pair writer of the one shape; or neither.
int main()
{
    const auto dates = makeDates([](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return Data(dzien, miesiac, rok);
    });
    std::string text(dates.size() * kLineSize, '\0');
    char* out = text.data();
    char* const end = out + text.size();
    for (const Data& d : dates) {
        if constexpr (kVariant == Variant::kLibrary) {
            out = to_chars(out, end, d).ptr;
        } else if constexpr (kVariant == Variant::kFloor) {
            out = floors::writeShape(out, end, fieldsOf(d));
        } else {
            out += floors::kShape;
        }
        *out++ = '\n';
    }
    std::printf("%td %d\n", out - text.data(), text[text.size() / 2]);
}
