// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATATEXT_H
#define DATA_DATATEXT_H

// Dates as text: operator<< and operator>> on streams, and std::formatter
// where the standard library has <format>.
//
// A date's text is its year, month and day in decimal, joined by '-', each
// zero-padded to four digits (the year) or two (the month and the day) and
// led by a '-' when negative: 2026-12-22, 0003-02-01, 0000-00-00, and for
// values no calendar has, -0005-13-100 or 2147483647--2147483648-00. Every
// date has one text, and reading it gives that date back.

#include <array>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <limits>
#include <ostream>
#include <string_view>
#if __has_include(<version>)
#include <version>
#endif
#if defined(__cpp_lib_format)
#include <algorithm>
#include <format>
#endif

#include "Data.h"
#include "Sprawdka.h"

namespace data_detail {

// Room for the longest text, three times -2147483648 and two separators,
// and the terminating null that snprintf writes.
constexpr std::size_t kTextCapacity = (3 * 11) + 2 + 1;
using TextBuffer = std::array<char, kTextCapacity>;

// Writes the text of d into text and returns it.
inline std::string_view writeText(Data d, TextBuffer& text)
{
    // A precision pads the digits, not the sign: -5 becomes -0005.
    const int length =
        std::snprintf(text.data(), text.size(), "%.4" PRId32 "-%.2" PRId32 "-%.2" PRId32,
                      d.podajRok(), d.podajMiesiac(), d.podajDzien());
    return {text.data(), static_cast<std::size_t>(length)};
}

// Takes the next character if it is c.
inline bool readChar(std::istream& in, char c)
{
    if (in.peek() != std::istream::traits_type::to_int_type(c)) {
        return false;
    }
    in.get();
    return true;
}

// Reads an optional '-' and the decimal digits of a number that an int32_t
// holds into value; false, with value unchanged, on anything else.
inline bool readField(std::istream& in, std::int32_t& value)
{
    constexpr int kBase = 10;
    const bool negative = readChar(in, '-');
    // The magnitude of the smallest int32_t is one more than that of the largest.
    const std::int64_t limit =
        std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    bool anyDigit = false;
    for (int c = in.peek(); c >= '0' && c <= '9'; c = in.peek()) {
        in.get();
        magnitude = magnitude * kBase + (c - '0');
        if (magnitude > limit) {
            return false;
        }
        anyDigit = true;
    }
    if (!anyDigit) {
        return false;
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

// Reads a date's text into date through T's own setters. The date changes
// only when the whole text is read and every setter keeps its value;
// otherwise failbit is set and the date stays as it was.
template <class T> std::istream& readDate(std::istream& in, T& date)
{
    const std::istream::sentry sentry(in); // skips white space, as skipws says
    if (!sentry) {
        return in;
    }
    std::int32_t rok = 0;
    std::int32_t miesiac = 0;
    std::int32_t dzien = 0;
    if (!(readField(in, rok) && readChar(in, '-') && readField(in, miesiac) && readChar(in, '-') &&
          readField(in, dzien))) {
        in.setstate(std::ios_base::failbit);
        return in;
    }
    // Each field starts as the complement of the value read, which differs
    // from it, so a setter that drops its value shows.
    T checked(~dzien, ~miesiac, ~rok);
    checked.ustawDzien(dzien);
    checked.ustawMiesiac(miesiac);
    checked.ustawRok(rok);
    if (checked != Data(dzien, miesiac, rok)) {
        in.setstate(std::ios_base::failbit);
        return in;
    }
    date = checked;
    return in;
}

} // namespace data_detail

// Writes the date's text, padded as the stream's width and fill say.
inline std::ostream& operator<<(std::ostream& out, Data d)
{
    data_detail::TextBuffer text{};
    return out << data_detail::writeText(d, text);
}

// Reads a date's text, after any white space; anything else sets failbit
// and leaves d as it was.
inline std::istream& operator>>(std::istream& in, Data& d)
{
    return data_detail::readDate(in, d);
}

// As for Data, and failbit too for a date that Sprawdka's setters would not
// take whole: day 1-31, month 1-12 and year 1-9999 only.
inline std::istream& operator>>(std::istream& in, Sprawdka& s)
{
    return data_detail::readDate(in, s);
}

#if defined(__cpp_lib_format)

// std::format("{}", d) gives the text that operator<< writes. A date takes
// no formatting options: "{:x}" is an error.
namespace std {

template <> struct formatter<Data> {
    constexpr std::format_parse_context::iterator parse(std::format_parse_context& context)
    {
        const auto options = context.begin();
        if (options != context.end() && *options != '}') {
            throw std::format_error("a date takes no formatting options: write {}");
        }
        return options;
    }

    template <class FormatContext>
    typename FormatContext::iterator format(Data d, FormatContext& context) const
    {
        data_detail::TextBuffer text{};
        return std::ranges::copy(data_detail::writeText(d, text), context.out()).out;
    }
};

template <> struct formatter<Sprawdka> : formatter<Data> {
};

} // namespace std

#endif

#endif // DATA_DATATEXT_H
