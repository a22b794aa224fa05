// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// The conversions of a calendar date: weekdays, weeks, the day of the year
// and the C locale's names, with std::format where the standard library has
// <format>, and, built with DATA_TEST_FMT, the same cases with {fmt}.

#if __has_include(<version>)
#include <version>
#endif

#if defined(DATA_TEST_FMT) || defined(__cpp_lib_format)

#include <array>
#include <cstdint>
#include <ctime>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "Data.h"
#include "DataChrono.h"
#include "format_helpers.h"
#include "test_helpers.h"

namespace {

using data_test::kMax;
using data_test::kMin;
using data_test::refusal;
using data_test::vformatted;

// The conversions that write a calendar date's weekday, week, day of the
// year or names, and its date as %D and %x write it.
constexpr std::string_view kCalendarFormat = "{:%a|%A|%b|%B|%h|%j|%u|%w|%U|%W|%V|%G|%g|%D|%x}";

// A calendar, stated a second way: a day at a time from a date whose
// weekday is known, each week number from its definition.
class Walk {
public:
    // 2026-12-22, a Tuesday.
    Walk() = default;

    // Steps n days forward, or back for n < 0.
    void step(int n)
    {
        for (; n > 0; --n) {
            forward();
        }
        for (; n < 0; ++n) {
            back();
        }
    }

    [[nodiscard]] Data date() const
    {
        return {day_, month_, year_};
    }

    // The text of kCalendarFormat for the date, in the C locale.
    [[nodiscard]] std::string text() const
    {
        static constexpr std::array<std::string_view, 7> kWeekdays = {
            "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        static constexpr std::array<std::string_view, 12> kMonths = {
            "January", "February", "March",     "April",   "May",      "June",
            "July",    "August",   "September", "October", "November", "December"};
        const std::string_view weekdayName = kWeekdays[static_cast<std::size_t>(weekday_)];
        const std::string_view monthName = kMonths[static_cast<std::size_t>(month_ - 1)];
        // Weeks from the first Sunday, the first Monday, and ISO 8601's,
        // whose year is that of the week's Thursday.
        const int isoWeekday = weekday_ == 0 ? 7 : weekday_;
        const int sundayWeek = (yday_ + 7 - weekday_) / 7;
        const int mondayWeek = (yday_ + 7 - (isoWeekday - 1)) / 7;
        Walk thursday = *this;
        thursday.step(4 - isoWeekday);
        const int isoWeek = (thursday.yday_ / 7) + 1;
        const std::int32_t yy = year_ % 100 < 0 ? -(year_ % 100) : year_ % 100;
        const std::int32_t isoYy =
            thursday.year_ % 100 < 0 ? -(thursday.year_ % 100) : thursday.year_ % 100;
        const std::string slashed = lib::format("{:02}/{:02}/{:02}", month_, day_, yy);
        return lib::format("{}|{}|{}|{}|{}|{:03}|{}|{}|{:02}|{:02}|{:02}|{}|{:02}|{}|{}",
                           weekdayName.substr(0, 3), weekdayName, monthName.substr(0, 3), monthName,
                           monthName.substr(0, 3), yday_ + 1, isoWeekday, weekday_, sundayWeek,
                           mondayWeek, isoWeek, yearText(thursday.year_), isoYy, slashed, slashed);
    }

private:
    static bool leap(std::int64_t year)
    {
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    }

    static int daysIn(std::int64_t year, int month)
    {
        static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30,
                                                      31, 31, 30, 31, 30, 31};
        return kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leap(year) ? 1 : 0);
    }

    // A year as %Y writes it: four digits at least, after a '-'.
    static std::string yearText(std::int32_t year)
    {
        return year < 0 ? lib::format("-{:04}", -static_cast<std::int64_t>(year))
                        : lib::format("{:04}", year);
    }

    void forward()
    {
        weekday_ = (weekday_ + 1) % 7;
        ++yday_;
        if (++day_ > daysIn(year_, month_)) {
            day_ = 1;
            if (++month_ > 12) {
                month_ = 1;
                ++year_;
                yday_ = 0;
            }
        }
    }

    void back()
    {
        weekday_ = (weekday_ + 6) % 7;
        --yday_;
        if (--day_ < 1) {
            if (--month_ < 1) {
                month_ = 12;
                --year_;
                yday_ = leap(year_) ? 365 : 364;
            }
            day_ = daysIn(year_, month_);
        }
    }

    std::int32_t year_ = 2026;
    int month_ = 12;
    int day_ = 22;
    int weekday_ = 2; // from Sunday, 0
    int yday_ = 355;  // from 1 January, 0
};

// Every day of the years around the common era's start and around today
// writes as the walk says: weekdays, day of the year, each week number and
// the names, on char and wchar_t alike.
TEST(CalendarFormat, WritesWhatTheCalendarSays)
{
    const std::wstring wideFormat(kCalendarFormat.begin(), kCalendarFormat.end());
    for (const std::int32_t from : {-3, 1995}) {
        Walk walk;
        // To 1 January of the year from.
        while (walk.date() != Data(1, 1, from)) {
            walk.step(walk.date() < Data(1, 1, from) ? 1 : -1);
        }
        for (int day = 0; day < 366 * 8; ++day, walk.step(1)) {
            const Data d = walk.date();
            const std::string expected = walk.text();
            ASSERT_EQ(vformatted(kCalendarFormat, d), expected) << d;
            ASSERT_EQ(vformatted(std::wstring_view(wideFormat), d),
                      std::wstring(expected.begin(), expected.end()))
                << d;
        }
    }
}

// A date's weekday and weeks repeat every 400 years, the Gregorian cycle,
// across the whole of int32_t: the years before 1 and after 9999 too.
TEST(CalendarFormat, RepeatsEveryFourHundredYears)
{
    std::mt19937 random(20270103); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same dates each run
    std::uniform_int_distribution<std::int32_t> years(kMin, kMax - 400);
    std::uniform_int_distribution<std::int32_t> months(1, 12);
    std::uniform_int_distribution<std::int32_t> days(1, 28);
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t year = years(random);
        const std::int32_t month = months(random);
        const std::int32_t day = days(random);
        const Data d(day, month, year);
        const Data later(day, month, year + 400);
        ASSERT_EQ(vformatted(std::string_view("{:%a %j %u %w %U %W %V}"), d),
                  vformatted(std::string_view("{:%a %j %u %w %U %W %V}"), later))
            << d;
    }
}

// ISO 8601's weeks around the turn of the year: the last days of December
// in week 1 of the next year, the first days of January in week 52 or 53,
// and years of 53 weeks.
struct IsoWeekCase {
    Data date;
    std::string_view week;
};

const std::array<IsoWeekCase, 8> kIsoWeeks = {{
    {Data(29, 12, 2025), "2026-W01-1"},
    {Data(31, 12, 2024), "2025-W01-2"},
    {Data(1, 1, 2027), "2026-W53-5"},
    {Data(31, 12, 2026), "2026-W53-4"},
    {Data(3, 1, 2021), "2020-W53-7"},
    {Data(1, 1, 2022), "2021-W52-6"},
    {Data(22, 12, 2026), "2026-W52-2"},
    {Data(28, 12, 2015), "2015-W53-1"},
}};

TEST(CalendarFormat, WritesIsoWeekDates)
{
    for (const IsoWeekCase& c : kIsoWeeks) {
        EXPECT_EQ(vformatted(std::string_view("{:%G-W%V-%u}"), c.date), c.week) << c.date;
    }
}

// The ISO year of the last day of int32_t's last year is one that no
// int32_t holds, and is written whole. Its weekday is that of 2047-12-31,
// 400 years being a whole number of weeks: a Tuesday, in week 1 of 2048.
// The first day of int32_t's first year is that of 2352-01-01: a Tuesday,
// in week 1 of its own year.
TEST(CalendarFormat, WritesIsoYearsPastInt32)
{
    EXPECT_EQ(vformatted(std::string_view("{:%G-W%V-%u %a %g}"), Data(31, 12, kMax)),
              "2147483648-W01-2 Tue 48");
    EXPECT_EQ(vformatted(std::string_view("{:%G-W%V-%u %a %g}"), Data(1, 1, kMin)),
              "-2147483648-W01-2 Tue 48");
}

// The E and O forms write as the plain ones do in the C locale.
TEST(CalendarFormat, ModifiedFormsAreThePlainOnesInTheCLocale)
{
    const Data d(22, 12, 2026);
    EXPECT_EQ(
        vformatted(std::string_view("{:%Ex|%EY|%Ey|%EC|%Od|%Oe|%Om|%Ou|%OU|%OV|%Ow|%OW|%Oy}"), d),
        vformatted(std::string_view("{:%x|%Y|%y|%C|%d|%e|%m|%u|%U|%V|%w|%W|%y}"), d));
}

// A conversion that needs a calendar date refuses any other, naming
// itself; those that need none write any date as it is.
TEST(CalendarFormat, RefusesWhatIsNoCalendarDate)
{
    for (const Data& d : {Data(30, 2, 2026), Data(29, 2, 2025), Data(0, 1, 2026), Data(32, 1, 2026),
                          Data(1, 0, 2026), Data(1, 13, 2026)}) {
        for (const char letter : std::string_view("aAbBhjuwUWVGg")) {
            const std::string format = std::string("{:%") + letter + "}";
            EXPECT_EQ(refusal(std::string_view(format), d),
                      std::string("%") + letter +
                          " needs a calendar date: a month 1-12 and a day of it")
                << format << " for " << d;
        }
        EXPECT_NE(vformatted(std::string_view("{:%d.%m.%Y %D %x}"), d), "") << d;
    }
    EXPECT_EQ(vformatted(std::string_view("{:%a %j}"), Data(29, 2, 2024)), "Thu 060");
    EXPECT_EQ(vformatted(std::string_view("{:%D}"), Data(30, 2, -5)), "02/30/05");
}

#if defined(__GLIBC__)
// In the C locale, the C library's strftime writes each conversion as the
// formatter does, for random dates of four-digit years, where both write
// the year alike; the weekday and the day of the year are timegm's.
TEST(CalendarFormat, WritesAsStrftime)
{
    std::mt19937 random(20270104); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same dates each run
#define DATA_TEST_CONVERSIONS "%a|%A|%b|%B|%h|%j|%u|%w|%U|%W|%V|%G|%g|%D|%x|%Y|%C"
    const std::string_view format = "{:" DATA_TEST_CONVERSIONS "}";
    for (int i = 0; i < 20000; ++i) {
        const auto [t, d] = data_test::randomTmDate(random);
        std::array<char, 128> expected{};
        // %g, %D and %x are the conversions under test, two digits of the year and all.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-y2k"
        ASSERT_NE(std::strftime(expected.data(), expected.size(), DATA_TEST_CONVERSIONS, &t), 0U);
#pragma GCC diagnostic pop
        ASSERT_EQ(vformatted(format, d), expected.data()) << d;
    }
#undef DATA_TEST_CONVERSIONS
}
#endif

#if DATA_HAS_CHRONO_CALENDAR && defined(__cpp_lib_format) && !defined(DATA_TEST_FMT)
// Where std::format formats a year_month_day, it writes each conversion as
// the formatter does, for random dates of every year it holds; but the two
// digits of a year (%y, %g, %D, %x) only of years from 0, for which the
// standard library takes a negative year's as a floored remainder, the
// formatter as its magnitude, which %C and %y read back as the year; and
// %G only of four-digit years, which the standard pads to four digits and
// libc++ does not.
TEST(CalendarFormat, WritesAsYearMonthDay)
{
    std::mt19937 random(20270105); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same dates each run
    std::uniform_int_distribution<std::int32_t> years(-32767, 32767);
    std::uniform_int_distribution<std::int32_t> months(1, 12);
    std::uniform_int_distribution<std::int32_t> days(1, 28);
    constexpr std::string_view kAnyYear = "{:%a|%A|%b|%B|%h|%j|%u|%w|%U|%W|%V|%Y|%F}";
    constexpr std::string_view kTwoDigits = "{:%g|%y|%D|%x}";
    constexpr std::string_view kIsoYear = "{:%G}";
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t year = years(random);
        const Data d(days(random), months(random), year);
        const auto ymd = toYearMonthDay(d);
        ASSERT_TRUE(ymd.has_value());
        ASSERT_EQ(vformatted(kAnyYear, d), vformatted(kAnyYear, *ymd)) << d;
        if (year >= 0) {
            ASSERT_EQ(vformatted(kTwoDigits, d), vformatted(kTwoDigits, *ymd)) << d;
        }
        if (year >= 1000 && year <= 9999) {
            ASSERT_EQ(vformatted(kIsoYear, d), vformatted(kIsoYear, *ymd)) << d;
        }
    }
}
#endif

} // namespace

#endif
