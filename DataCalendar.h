// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATACALENDAR_H
#define DATA_DATACALENDAR_H

/// \file
/// The proleptic Gregorian calendar for any int32_t year: whether a date's
/// fields name one of its days, and that day's weekday, day of the year and
/// weeks, which the formatters write. Years are int64_t, so that the years
/// around every int32_t year have their weeks too.

#include <array>
#include <cstdint>

namespace data_detail {

constexpr std::int32_t kMonthsInYear = 12;
constexpr std::int32_t kDaysInWeek = 7;
constexpr std::int32_t kThursday = 4; // weekdays from Sunday, 0

constexpr bool isLeapYear(std::int64_t year) noexcept
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The days of month (1-12) in year.
constexpr std::int32_t daysInMonth(std::int64_t year, std::int32_t month) noexcept
{
    constexpr std::array<std::int32_t, kMonthsInYear> kDays = {31, 28, 31, 30, 31, 30,
                                                               31, 31, 30, 31, 30, 31};
    return kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

// Whether the fields name a day of the calendar: month 1-12 and day 1 to
// the month's last.
constexpr bool isCalendarDate(std::int64_t year, std::int32_t month, std::int32_t day) noexcept
{
    return month >= 1 && month <= kMonthsInYear && day >= 1 && day <= daysInMonth(year, month);
}

// The day of the year of a calendar date, 1 for 1 January.
constexpr std::int32_t dayOfYear(std::int64_t year, std::int32_t month, std::int32_t day) noexcept
{
    constexpr std::array<std::int32_t, kMonthsInYear> kDaysBefore = {0,   31,  59,  90,  120, 151,
                                                                     181, 212, 243, 273, 304, 334};
    return kDaysBefore[static_cast<std::size_t>(month - 1)] + day +
           (month > 2 && isLeapYear(year) ? 1 : 0);
}

// a divided by b, which is positive, rounded down.
constexpr std::int64_t floorDivide(std::int64_t a, std::int64_t b) noexcept
{
    return (a / b) - (a % b < 0 ? 1 : 0);
}

// The weekday of a calendar date, 0 for Sunday to 6 for Saturday. The days
// before 1 January of year 1, a Monday, count its weekday back.
constexpr std::int32_t weekday(std::int64_t year, std::int32_t month, std::int32_t day) noexcept
{
    constexpr std::int64_t kDaysInYear = 365;
    const std::int64_t yearsBefore = year - 1;
    const std::int64_t days = (kDaysInYear * yearsBefore) + floorDivide(yearsBefore, 4) -
                              floorDivide(yearsBefore, 100) + floorDivide(yearsBefore, 400) +
                              dayOfYear(year, month, day) - 1;
    const std::int64_t fromSunday = (days + 1) % kDaysInWeek;
    return static_cast<std::int32_t>(fromSunday < 0 ? fromSunday + kDaysInWeek : fromSunday);
}

// The weekday as ISO 8601 numbers it, 1 for Monday to 7 for Sunday.
constexpr std::int32_t isoWeekday(std::int32_t fromSunday) noexcept
{
    return fromSunday == 0 ? kDaysInWeek : fromSunday;
}

// The week of the year, 0 for the days before its first first weekday:
// Sunday (0) or Monday (1).
constexpr std::int32_t weekOfYear(std::int64_t year, std::int32_t month, std::int32_t day,
                                  std::int32_t firstWeekday) noexcept
{
    const std::int32_t daysIntoWeek =
        (weekday(year, month, day) - firstWeekday + kDaysInWeek) % kDaysInWeek;
    return (dayOfYear(year, month, day) - 1 - daysIntoWeek + kDaysInWeek) / kDaysInWeek;
}

// An ISO 8601 week: its week-based year and its number, 1-53.
struct IsoWeek {
    std::int64_t year;
    std::int32_t week;
};

// The weeks of an ISO 8601 week-based year: 53 where it starts on a
// Thursday, or on a Wednesday in a leap year; 52 otherwise.
constexpr std::int32_t isoWeeksIn(std::int64_t year) noexcept
{
    constexpr std::int32_t kLongYear = 53;
    const std::int32_t first = weekday(year, 1, 1);
    return first == kThursday || (first == kThursday - 1 && isLeapYear(year)) ? kLongYear
                                                                              : kLongYear - 1;
}

// The ISO 8601 week of a calendar date: week 1 is the one with the year's
// first Thursday, and weeks start on Monday.
constexpr IsoWeek isoWeek(std::int64_t year, std::int32_t month, std::int32_t day) noexcept
{
    constexpr std::int32_t kToThursday = 10; // from a Monday's day of the year, 1-based
    const std::int32_t week =
        (dayOfYear(year, month, day) - isoWeekday(weekday(year, month, day)) + kToThursday) /
        kDaysInWeek;
    if (week < 1) {
        return {year - 1, isoWeeksIn(year - 1)};
    }
    if (week > isoWeeksIn(year)) {
        return {year + 1, 1};
    }
    return {year, week};
}

// The days of year.
constexpr std::int32_t daysInYear(std::int64_t year) noexcept
{
    constexpr std::int32_t kCommonYear = 365;
    return kCommonYear + (isLeapYear(year) ? 1 : 0);
}

// A day of the calendar, its year wider than a date's.
struct CalendarDay {
    std::int64_t year;
    std::int32_t month;
    std::int32_t day;
};

// The day of a year that its day of the year (1 to daysInYear) names.
constexpr CalendarDay dayOfYearIn(std::int64_t year, std::int32_t yearDay) noexcept
{
    std::int32_t month = 1;
    for (; yearDay > daysInMonth(year, month); ++month) {
        yearDay -= daysInMonth(year, month);
    }
    return {year, month, yearDay};
}

// The day of an ISO 8601 week (1 to isoWeeksIn(year)) and weekday (1 for
// Monday to 7): week 1 is the one with 4 January, which may start in the
// year before, and the last may end in the year after.
constexpr CalendarDay isoWeekDay(std::int64_t year, std::int32_t week,
                                 std::int32_t isoWeekDayNumber) noexcept
{
    constexpr std::int32_t kFourth = 4; // 4 January is always in week 1
    const std::int32_t yearDay = kFourth - isoWeekday(weekday(year, 1, kFourth)) +
                                 ((week - 1) * kDaysInWeek) + isoWeekDayNumber;
    if (yearDay < 1) {
        return dayOfYearIn(year - 1, yearDay + daysInYear(year - 1));
    }
    if (yearDay > daysInYear(year)) {
        return dayOfYearIn(year + 1, yearDay - daysInYear(year));
    }
    return dayOfYearIn(year, yearDay);
}

} // namespace data_detail

#endif // DATA_DATACALENDAR_H
