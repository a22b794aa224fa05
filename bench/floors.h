// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef BENCH_FLOORS_H
#define BENCH_FLOORS_H

// The floors: for each text job, the least code that does it for the one
// shape the benchmarks use, YYYY-MM-DD with every field 0-9999, and no more.
// A date's operation is measured against these, per date.

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <locale>
#include <ostream>
#include <string_view>

#include "dates.h"

namespace floors {

constexpr int kShape = 10; // "YYYY-MM-DD"
constexpr int kMonthAt = 5;
constexpr int kDayAt = 8;
constexpr unsigned kBase = 10;
constexpr unsigned kHundred = 100;

// The eight characters at at as one number, the first in its low byte.
inline std::uint64_t eightAt(const char* at)
{
    std::uint64_t chars = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(&chars, at, sizeof chars);
#else
    for (int i = sizeof chars - 1; i >= 0; --i) {
        chars = (chars << CHAR_BIT) | static_cast<unsigned char>(at[i]);
    }
#endif
    return chars;
}

// Reads "YYYY-MM-DD" from at, which has kShape characters; false for any
// other text. Two loads, the eight digits checked at once: a byte is a digit
// when its high half is 3 and adding 6 leaves it so.
inline bool readShape(const char* at, PlainDate& date)
{
    const std::uint64_t head = eightAt(at);     // YYYY-MM-
    const std::uint64_t tail = eightAt(at + 2); // YY-MM-DD
    constexpr std::uint64_t kSeparators = 0xff0000ff00000000U;
    constexpr std::uint64_t kDashes = 0x2d00002d00000000U;
    // The day's digits in the separators' places: Y Y Y Y D M M D.
    const std::uint64_t digits =
        (head & ~kSeparators) | ((tail >> 16) & 0xff00000000U) | (tail & 0xff00000000000000U);
    constexpr std::uint64_t kHigh = 0xf0f0f0f0f0f0f0f0U;
    constexpr std::uint64_t kThrees = 0x3333333333333333U;
    constexpr std::uint64_t kSixes = 0x0606060606060606U;
    if ((head & kSeparators) != kDashes ||
        ((digits & kHigh) | (((digits + kSixes) & kHigh) >> 4)) != kThrees) {
        return false;
    }
    const std::uint64_t values = digits - 0x3030303030303030U;
    // Each byte's value ten times, plus the next byte's: the pairs.
    const std::uint64_t pairs = (values * kBase) + (values >> CHAR_BIT);
    const auto byte = [](std::uint64_t bytes, int i) {
        return static_cast<std::int32_t>((bytes >> (i * CHAR_BIT)) & 0xffU);
    };
    date = {(byte(values, 4) * 10) + byte(values, 7), byte(pairs, kMonthAt),
            (byte(pairs, 0) * static_cast<std::int32_t>(kHundred)) + byte(pairs, 2)};
    return true;
}

// The reader of from_chars' job: the shape from [first, last), or nullptr.
inline const char* readShape(const char* first, const char* last, PlainDate& date)
{
    return last - first >= kShape && readShape(first, date) ? first + kShape : nullptr;
}

// The decimal digits of 0 to 99, two by two.
constexpr std::string_view kPairs = "00010203040506070809101112131415161718192021222324"
                                    "25262728293031323334353637383940414243444546474849"
                                    "50515253545556575859606162636465666768697071727374"
                                    "75767778798081828384858687888990919293949596979899";

inline void writePair(char* out, unsigned value)
{
    std::memcpy(out, kPairs.data() + (std::size_t{2} * value), 2);
}

inline void writePair(char* out, std::int32_t value)
{
    writePair(out, static_cast<unsigned>(value));
}

// The writer of to_chars' job: the shape, a digit pair at a time.
inline char* writeShape(char* out, const PlainDate& date)
{
    const auto year = static_cast<unsigned>(date.rok);
    writePair(out, year / kHundred);
    writePair(out + 2, year % kHundred);
    out[4] = '-';
    writePair(out + kMonthAt, date.miesiac);
    out[kMonthAt + 2] = '-';
    writePair(out + kDayAt, date.dzien);
    return out + kShape;
}

// The writer of to_chars' job: the shape into [first, last), or last when
// it does not fit.
inline char* writeShape(char* first, char* last, const PlainDate& date)
{
    return last - first >= kShape ? writeShape(first, date) : last;
}

// The reader of >>'s job: white space skipped by a sentry, then one sbumpc
// a character, and failbit for any other text.
inline std::istream& readShape(std::istream& in, PlainDate& date)
{
    const std::istream::sentry sentry(in);
    if (!sentry) {
        return in;
    }
    std::streambuf& buffer = *in.rdbuf();
    char text[kShape];
    for (char& c : text) {
        const std::streambuf::int_type next = buffer.sbumpc();
        if (std::streambuf::traits_type::eq_int_type(next, std::streambuf::traits_type::eof())) {
            in.setstate(std::ios_base::eofbit | std::ios_base::failbit);
            return in;
        }
        c = std::streambuf::traits_type::to_char_type(next);
    }
    if (!readShape(text, date)) {
        in.setstate(std::ios_base::failbit);
    }
    return in;
}

// The writer of <<'s job: a sentry, then one sputn.
inline std::ostream& writeShape(std::ostream& out, const PlainDate& date)
{
    const std::ostream::sentry sentry(out);
    if (sentry) {
        char text[kShape];
        writeShape(text, date);
        if (out.rdbuf()->sputn(text, kShape) != kShape) {
            out.setstate(std::ios_base::badbit);
        }
    }
    return out;
}

// The months' whole names in the C locale, in lower case.
constexpr std::array<std::string_view, 12> kMonthNames = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};

// The reader of a month's name: a scan of the 12 names. It takes the
// characters to the end of the line with one sbumpc each, and compares them
// with each name of their length, folded by the stream's ctype: the month
// 1-12, or 0.
inline int readMonthName(std::istream& in)
{
    const auto& ctype = std::use_facet<std::ctype<char>>(in.getloc());
    std::streambuf& buffer = *in.rdbuf();
    std::array<char, 16> word{};
    std::size_t length = 0;
    for (std::streambuf::int_type c = buffer.sbumpc(); c != '\n' && length < word.size();
         c = buffer.sbumpc()) {
        word[length++] = std::streambuf::traits_type::to_char_type(c);
    }
    for (std::size_t month = 0; month < kMonthNames.size(); ++month) {
        const std::string_view name = kMonthNames[month];
        if (name.size() != length) {
            continue;
        }
        std::size_t i = 0;
        while (i < length && ctype.tolower(word[i]) == name[i]) {
            ++i;
        }
        if (i == length) {
            return static_cast<int>(month) + 1;
        }
    }
    return 0;
}

} // namespace floors

#endif // BENCH_FLOORS_H
