// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATACHRONO_H
#define DATA_DATACHRONO_H

/// \file
/// Dates to and from std::chrono::year_month_day, for the arithmetic of real
/// calendars: days between dates, weekdays, a month later. C++20, where the
/// standard library has the calendar types (libstdc++ 11, libc++ 17, MSVC
/// 19.29 and later); elsewhere this header declares nothing, and
/// DATA_HAS_CHRONO_CALENDAR says which.

#include <chrono>
#include <cstdint>
#include <optional>
#include <type_traits>
#if __has_include(<version>)
#include <version>
#endif

#include "Data.h"

#if defined(__cpp_lib_chrono) && __cpp_lib_chrono >= 201907L
/// 1 where the standard library has std::chrono's calendar types, and this
/// header toYearMonthDay and fromYearMonthDay; 0 elsewhere.
#define DATA_HAS_CHRONO_CALENDAR 1
#elif __cplusplus >= 202002L && ((defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE >= 11) ||          \
                                 (defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 170000))
// Libraries that have the calendar types but not yet all of C++20's chrono.
#define DATA_HAS_CHRONO_CALENDAR 1
#else
#define DATA_HAS_CHRONO_CALENDAR 0
#endif

/// The same as a constant, for code that imports the module `data`, which
/// sees no macros.
inline constexpr bool dataHasChronoCalendar = DATA_HAS_CHRONO_CALENDAR != 0;

#if DATA_HAS_CHRONO_CALENDAR

/// The date with its fields as they are, real or not (30 February comes back
/// with ok() false), or nothing when a field is outside what std::chrono
/// holds: a year outside -32767 to 32767, a month or day outside 0 to 255.
inline std::optional<std::chrono::year_month_day> toYearMonthDay(const Data& d)
{
    constexpr std::int32_t kLargestMonthOrDay = 255;
    using F = data_detail::Fields;
    const std::int32_t rok = F::rok(d);
    const std::int32_t miesiac = F::miesiac(d);
    const std::int32_t dzien = F::dzien(d);
    if (rok < static_cast<int>(std::chrono::year::min()) ||
        rok > static_cast<int>(std::chrono::year::max()) || miesiac < 0 ||
        miesiac > kLargestMonthOrDay || dzien < 0 || dzien > kLargestMonthOrDay) {
        return std::nullopt;
    }
    return std::chrono::year_month_day{std::chrono::year{rok},
                                       std::chrono::month{static_cast<unsigned>(miesiac)},
                                       std::chrono::day{static_cast<unsigned>(dzien)}};
}

/// A T holding the date, built through T's own setters, or nothing when one
/// of them drops its field: a Data holds any date, a Sprawdka only day 1-31,
/// month 1-12 and year 1-9999.
template <class T = Data> std::optional<T> fromYearMonthDay(std::chrono::year_month_day date)
{
    static_assert(std::is_base_of_v<Data, T>,
                  "fromYearMonthDay makes a Data or a class derived from it");
    const auto dzien = static_cast<std::int32_t>(static_cast<unsigned>(date.day()));
    const auto miesiac = static_cast<std::int32_t>(static_cast<unsigned>(date.month()));
    const auto rok = static_cast<std::int32_t>(static_cast<int>(date.year()));
    T d;
    if (!data_detail::setWhole(d, dzien, miesiac, rok)) {
        return std::nullopt;
    }
    return d;
}

#endif

#endif // DATA_DATACHRONO_H
