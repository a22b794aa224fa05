// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef BENCH_DATES_H
#define BENCH_DATES_H

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Data.h"

constexpr int kDates = 1'000'000;

// What a program that measures a text job per date does with each date: the
// date types' operation, the floor's (floors.h), or nothing but the
// bookkeeping, as the null program that each is counted above. The build
// compiles one program for each, with DATA_BENCH_VARIANT set to its name.
enum class Variant { kLibrary, kFloor, kNull };
#if !defined(DATA_BENCH_VARIANT)
#define DATA_BENCH_VARIANT kLibrary
#endif
constexpr Variant kVariant = Variant::DATA_BENCH_VARIANT;

// A date's line, "YYYY-MM-DD\n", for the dates below.
constexpr std::size_t kLineSize = 11;

// The same pseudo-random dates in every program, day 1-31, month 1-12 and
// year 1-9999, each made by make(day, month, year).
template <class Make> auto makeDates(Make make)
{
    constexpr std::uint32_t kMultiplier = 1'664'525;
    constexpr std::uint32_t kIncrement = 1'013'904'223;
    constexpr std::uint32_t kDropped = 8; // the low bits of the generator repeat soonest
    std::vector<decltype(make(1, 1, 1))> dates;
    dates.reserve(kDates);
    std::uint32_t state = 2026;
    for (int i = 0; i < kDates; ++i) {
        state = state * kMultiplier + kIncrement;
        const std::uint32_t r = state >> kDropped;
        dates.push_back(make(static_cast<std::int32_t>(r % 31 + 1),
                             static_cast<std::int32_t>(r / 31 % 12 + 1),
                             static_cast<std::int32_t>(r / (31 * 12) % 9999 + 1)));
    }
    return dates;
}

// The dates above as three plain ints, for the hand-written floors.
struct PlainDate {
    std::int32_t dzien;
    std::int32_t miesiac;
    std::int32_t rok;
};

// A Data's fields, as the floors take them: the same three int32_t in the
// same order, which no getter call reaches as cheaply.
inline PlainDate fieldsOf(const Data& d)
{
    static_assert(sizeof(PlainDate) == sizeof(Data), "a Data is its three fields");
    PlainDate fields{};
    std::memcpy(&fields, &d, sizeof fields);
    return fields;
}

// The key that the programs which read dates sum, as std::hash<Data> makes it.
inline std::uint64_t keyOf(const PlainDate& d)
{
    const auto bits = [](std::int32_t field) {
        return std::uint64_t{static_cast<std::uint32_t>(field)};
    };
    return bits(d.rok) << std::hash<Data>::kYearShift ^
           bits(d.miesiac) << std::hash<Data>::kMonthShift ^ bits(d.dzien);
}

// What the null programs sum in place of a date read: a key that changes
// with each date, as a read one does, made without reading.
inline std::uint64_t standInKey(int i)
{
    const auto n = static_cast<std::int32_t>(i);
    return keyOf(PlainDate{n, n, n});
}

inline std::vector<PlainDate> makePlainDates()
{
    return makeDates([](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return PlainDate{dzien, miesiac, rok};
    });
}

// The least code that writes value zero-padded to digits, for values
// 0-9999: std::to_chars and the zeros before it.
inline char* writePadded(char* out, std::int32_t value, int digits)
{
    char number[4];
    const std::to_chars_result end = std::to_chars(number, number + sizeof number, value);
    const int length = static_cast<int>(end.ptr - number);
    for (int i = length; i < digits; ++i) {
        *out++ = '0';
    }
    for (const char* c = number; c != end.ptr; ++c) {
        *out++ = *c;
    }
    return out;
}

// "YYYY-MM-DD" for a date of the ranges above.
inline char* writeDate(char* out, std::int32_t dzien, std::int32_t miesiac, std::int32_t rok)
{
    out = writePadded(out, rok, 4);
    *out++ = '-';
    out = writePadded(out, miesiac, 2);
    *out++ = '-';
    return writePadded(out, dzien, 2);
}

// The dates above as text, for the programs that read them: a line each,
// written by write(out, dzien, miesiac, rok), YYYY-MM-DD unless told, in
// at most LineSize characters with its '\n'.
template <std::size_t LineSize = kLineSize, class Write> std::string datesText(Write write)
{
    std::string text;
    text.reserve(std::size_t{kDates} * LineSize);
    makeDates([&](std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        char line[LineSize];
        char* end = write(line, dzien, miesiac, rok);
        *end++ = '\n';
        text.append(line, end);
        return 0;
    });
    return text;
}

inline std::string datesText()
{
    return datesText([](char* out, std::int32_t dzien, std::int32_t miesiac, std::int32_t rok) {
        return writeDate(out, dzien, miesiac, rok);
    });
}

#endif // BENCH_DATES_H
