// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>

#include "Data.h"
#include "DataText.h"
#include "dates.h"
#include "floors.h"

// Reading a month's name, measured as what it adds to a read of the month's
// number: every program makes the same three texts, "DD Month YYYY",
// "DD MM YYYY" and the months' names alone, a date a line. It reads the
// first with from_stream and %d %B %Y; or, as the null program, the second
// with %d %m %Y; or, as the floor, the second so and the names with the
// floor's scan of the 12 names.
int main()
{
    const auto monthName = [](std::int32_t miesiac) {
        return floors::kMonthNames[static_cast<std::size_t>(miesiac) - 1];
    };
    const auto putName = [&](char* out, std::int32_t miesiac) {
        const std::string_view name = monthName(miesiac);
        std::memcpy(out, name.data(), name.size());
        *out = static_cast<char>(*out - 'a' + 'A');
        return out + name.size();
    };
    // A name is read only with a calendar date: days 1-28, as each month has.
    const auto putDay = [](char* out, std::int32_t dzien) {
        constexpr std::int32_t kDaysOfEveryMonth = 28;
        out = writePadded(out, ((dzien - 1) % kDaysOfEveryMonth) + 1, 2);
        *out++ = ' ';
        return out;
    };
    // "DD September YYYY\n"
    constexpr std::size_t kNamedLineSize = 18;
    std::istringstream named(datesText<kNamedLineSize>(
        [&](char* out, std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
            out = putName(putDay(out, dzien), miesiac);
            *out++ = ' ';
            return writePadded(out, rok, 4);
        }));
    std::istringstream numbered(
        datesText([&](char* out, std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
            out = writePadded(putDay(out, dzien), miesiac, 2);
            *out++ = ' ';
            return writePadded(out, rok, 4);
        }));
    std::istringstream names(
        datesText<kNamedLineSize>([&](char* out, std::int32_t /*dzien*/, std::int32_t miesiac,
                                      std::int32_t /*rok*/) { return putName(out, miesiac); }));
    Data d;
    std::uint64_t sum = 0;
    for (int i = 0; i < kDates; ++i) {
        std::istringstream& in = kVariant == Variant::kLibrary ? named : numbered;
        if (!from_stream(in, kVariant == Variant::kLibrary ? "%d %B %Y" : "%d %m %Y", d) ||
            in.get() != '\n') {
            break;
        }
        std::uint64_t key = std::hash<Data>{}(d);
        if constexpr (kVariant == Variant::kFloor) {
            const int month = floors::readMonthName(names);
            if (month != d.podajMiesiac()) {
                break;
            }
            key += static_cast<std::uint64_t>(month);
        }
        sum += key;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(sum));
}
