// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATACHRONO_H
#define DATA_DATACHRONO_H

// Dates to and from std::chrono::year_month_day, for the arithmetic of real
// calendars: days between dates, weekdays, a month later. C++20, where the
// standard library has the calendar types (libstdc++ 11, libc++ 17, MSVC
// 19.29 and later); elsewhere this header declares nothing, and
// DATA_HAS_CHRONO_CALENDAR says which.

#include <chrono>
#include <cstdint>
#include <optional>
#include <type_traits>
#if __has_include(<version>)
#include <version>
#endif

#include "Data.h"

#if defined(__cpp_lib_chrono) && __cpp_lib_chrono >= 201907L
#define DATA_HAS_CHRONO_CALENDAR 1
#elif __cplusplus >= 202002L && ((defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE >= 11) ||          \
                                 (defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 170000))
// Libraries that have the calendar types but not yet all of C++20's chrono.
#define DATA_HAS_CHRONO_CALENDAR 1
#else
#define DATA_HAS_CHRONO_CALENDAR 0
#endif

#if DATA_HAS_CHRONO_CALENDAR

// The date with its fields as they are, real or not (30 February comes back
// with ok() false), or nothing when a field is outside what std::chrono
// holds: a year outside -32767 to 32767, a month or day outside 0 to 255.
inline std::optional<std::chrono::year_month_day> toYearMonthDay(Data d)
{
    constexpr std::int32_t kLargestMonthOrDay = 255;
    const std::int32_t rok = d.podajRok();
    const std::int32_t miesiac = d.podajMiesiac();
    const std::int32_t dzien = d.podajDzien();
    if (rok < static_cast<int>(std::chrono::year::min()) ||
        rok > static_cast<int>(std::chrono::year::max()) || miesiac < 0 ||
        miesiac > kLargestMonthOrDay || dzien < 0 || dzien > kLargestMonthOrDay) {
        return std::nullopt;
    }
    return std::chrono::year_month_day{std::chrono::year{rok},
                                       std::chrono::month{static_cast<unsigned>(miesiac)},
                                       std::chrono::day{static_cast<unsigned>(dzien)}};
}

// A T built through its own setters from a default T: a Data keeps every
// field, a Sprawdka leaves at 0 any field its setters drop.
template <class T = Data> T fromYearMonthDay(std::chrono::year_month_day date)
{
    static_assert(std::is_base_of_v<Data, T>,
                  "fromYearMonthDay makes a Data or a class derived from it");
    T d;
    d.ustawDzien(static_cast<std::int32_t>(static_cast<unsigned>(date.day())));
    d.ustawMiesiac(static_cast<std::int32_t>(static_cast<unsigned>(date.month())));
    d.ustawRok(static_cast<int>(date.year()));
    return d;
}

#endif

#endif // DATA_DATACHRONO_H
