// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_TESTS_TYPES_TEST_HELPERS_H
#define DATA_TESTS_TYPES_TEST_HELPERS_H

// What the tests of the date types share. Every test file includes it, so
// that GoogleTest prints a date by its text (DataText.h) in each of them.

#include <cstdint>
#include <istream>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "DataChrono.h"
#include "DataText.h"

#if DATA_HAS_CHRONO_CALENDAR
#include <chrono>
#include <random>
#endif

namespace data_test {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// An ASCII text in CharT.
template <class CharT> std::basic_string<CharT> widen(const std::string& text)
{
    return {text.begin(), text.end()};
}

// What is left of in, read after its state is cleared, as ASCII.
template <class CharT> std::string restOf(std::basic_istream<CharT>& in)
{
    in.exceptions(std::ios_base::goodbit);
    in.clear();
    std::string rest;
    for (CharT c = 0; in.get(c);) {
        rest += static_cast<char>(c);
    }
    return rest;
}

// The name of a to_chars or from_chars error, for a failure to show.
inline std::string nameOf(std::errc ec)
{
    if (ec == std::errc{}) {
        return "no error";
    }
    switch (ec) {
    case std::errc::invalid_argument:
        return "invalid_argument";
    case std::errc::result_out_of_range:
        return "result_out_of_range";
    case std::errc::value_too_large:
        return "value_too_large";
    default:
        return std::make_error_code(ec).message();
    }
}

#if DATA_HAS_CHRONO_CALENDAR
// Real dates: every day of the years around year 0 and of 1999 to 2101,
// then random days from -32767 to 32767, the first and the last among them.
inline std::vector<std::chrono::year_month_day> realDates()
{
    using std::chrono::sys_days;
    using std::chrono::year;
    std::vector<std::chrono::year_month_day> dates;
    const auto everyDay = [&](int first, int last) {
        const sys_days end = year{last} / 12 / 31;
        for (sys_days d = year{first} / 1 / 1; d <= end; d += std::chrono::days{1}) {
            dates.emplace_back(d);
        }
    };
    everyDay(-401, 401);
    everyDay(1999, 2101);
    std::mt19937 random(20261222); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same dates each run
    const sys_days first = year::min() / 1 / 1;
    const sys_days last = year::max() / 12 / 31;
    std::uniform_int_distribution<std::chrono::days::rep> days(0, (last - first).count());
    for (int i = 0; i < 20000; ++i) {
        dates.emplace_back(first + std::chrono::days{days(random)});
    }
    dates.emplace_back(first);
    dates.emplace_back(last);
    return dates;
}
#endif

} // namespace data_test

#if defined(__GLIBC__)
#include <ctime>
#include <random>

namespace data_test {

// A random calendar date of a four-digit year, for the C library's strftime:
// as struct tm, with the weekday and the day of the year that timegm gives
// it, and as a Data.
struct TmDate {
    std::tm tm{};
    Data date;
};

inline TmDate randomTmDate(std::mt19937& random)
{
    std::uniform_int_distribution<int> years(1000, 9999);
    std::uniform_int_distribution<int> months(1, 12);
    std::uniform_int_distribution<int> days(1, 31);
    std::tm t{};
    t.tm_year = years(random) - 1900;
    t.tm_mon = months(random) - 1;
    t.tm_mday = days(random);
    t.tm_hour = 12;
    timegm(&t); // the 31st of a shorter month becomes the next month's first
    return {t, Data(t.tm_mday, t.tm_mon + 1, t.tm_year + 1900)};
}

} // namespace data_test
#endif

#endif // DATA_TESTS_TYPES_TEST_HELPERS_H
