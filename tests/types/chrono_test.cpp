// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// The bridge to std::chrono, in C++20, whose calendar is also the oracle
// of the dates' order.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <type_traits>
#include <vector>
#if __has_include(<version>)
#include <version>
#endif

#include <gtest/gtest.h>

#include "Data.h"
#include "DataChrono.h"
#include "DataText.h"
#include "Sprawdka.h"
#include "test_helpers.h"

namespace {

using data_test::kMax;
using data_test::kMin;

#if DATA_HAS_CHRONO_CALENDAR

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// The dates' order is that of the days they name, for real dates.
TEST(DateOrder, IsTheCalendarsForRealDates)
{
    const std::vector<year_month_day> dates = data_test::realDates();
    // Each date is compared with the one before it, so the index starts at 1; a list of fewer than
    // two dates would pass without comparing anything.
    for (std::size_t i = 1; i < dates.size(); ++i) {
        // sys_days counts days from 1970-01-01, so the expected order comes from a single day
        // count and not from comparing year, month and day in turn.
        const sys_days a = dates[i - 1];
        const sys_days b = dates[i];
        // value() throws on an empty optional, so a date that fails to convert ends the test here
        // instead of being compared.
        const Data x = fromYearMonthDay(dates[i - 1]).value();
        const Data y = fromYearMonthDay(dates[i]).value();
        ASSERT_EQ(x < y, a < b) << i;
        ASSERT_EQ(x == y, a == b) << i;
        ASSERT_EQ(x > y, a > b) << i;
        ASSERT_EQ((x <=> y), (a <=> b)) << i;
    }
}

TEST(ToYearMonthDay, KeepsEveryFieldAsItIs)
{
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(toYearMonthDay(Data(22, 12, 2026)), (year_month_day{year{2026}, month{12}, day{22}}));

    // year_month_day stores its fields without checking them against the calendar, so 30 February
    // 2025 survives the conversion and ok() alone tells that no such day exists.
    const std::optional<year_month_day> february30 = toYearMonthDay(Data(30, 2, 2025));
    ASSERT_TRUE(february30.has_value());
    EXPECT_FALSE(february30->ok());
    EXPECT_EQ(february30->day(), day{30});
}

// At the edges of what std::chrono holds: the year -32767 to 32767, the
// month and the day 0 to 255. Past them, no date rather than another one.
struct ChronoEdge {
    Data date;
    // Whether toYearMonthDay is expected to return a value for the date.
    bool held;

    friend std::ostream& operator<<(std::ostream& out, const ChronoEdge& c)
    {
        return out << c.date << (c.held ? " held" : " not held");
    }
};

class ToYearMonthDayEdges : public testing::TestWithParam<ChronoEdge> {};

TEST_P(ToYearMonthDayEdges, HoldsTheDateOrGivesNothing)
{
    Data d = GetParam().date;
    const std::optional<year_month_day> converted = toYearMonthDay(d);
    // Must come before the field checks: a mismatch stops the test, and an expected refusal then
    // skips the block below.
    ASSERT_EQ(converted.has_value(), GetParam().held);
    if (converted) {
        EXPECT_EQ(static_cast<int>(converted->year()), d.podajRok());
        // month and day convert explicitly to unsigned, not to int; the rows marked as held have
        // months and days from 0 to 255, so casting the getters' results loses nothing.
        EXPECT_EQ(static_cast<unsigned>(converted->month()),
                  static_cast<unsigned>(d.podajMiesiac()));
        EXPECT_EQ(static_cast<unsigned>(converted->day()), static_cast<unsigned>(d.podajDzien()));
        EXPECT_EQ(fromYearMonthDay(*converted), d);
    }
}

// Each limit stands beside the first value past it. The refused values would turn into other dates
// if merely narrowed: the year 40000 in 16 bits is -25536, and a month of 256 in 8 bits is 0.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ToYearMonthDayEdges,
    testing::Values(ChronoEdge{Data(1, 1, -32767), true}, ChronoEdge{Data(1, 1, 32767), true},
                    ChronoEdge{Data(0, 0, 0), true}, ChronoEdge{Data(255, 255, 2026), true},
                    ChronoEdge{Data(1, 1, -32768), false}, ChronoEdge{Data(1, 1, 32768), false},
                    ChronoEdge{Data(1, 1, 40000), false}, ChronoEdge{Data(1, 1, kMax), false},
                    ChronoEdge{Data(1, 1, kMin), false}, ChronoEdge{Data(1, 256, 2026), false},
                    ChronoEdge{Data(256, 1, 2026), false}, ChronoEdge{Data(1, -1, 2026), false},
                    ChronoEdge{Data(-1, 1, 2026), false}));

// A date from std::chrono, and what Data and Sprawdka make of it: all of
// it, or nothing when a setter would drop a field.
struct FromChrono {
    year_month_day date;
    bool sprawdkaTakesIt;

    friend std::ostream& operator<<(std::ostream& out, const FromChrono& c)
    {
        // The fields are printed as plain numbers, so a date that is not real, such as 2026/13/15,
        // still shows exactly what was passed in.
        return out << static_cast<int>(c.date.year()) << '/'
                   << static_cast<unsigned>(c.date.month()) << '/'
                   << static_cast<unsigned>(c.date.day());
    }
};

class FromYearMonthDay : public testing::TestWithParam<FromChrono> {};

TEST_P(FromYearMonthDay, GivesTheWholeDateOrNothing)
{
    const FromChrono c = GetParam();
    // The expected value is built directly by the constructor, which takes the day first and the
    // year last.
    const Data fields(static_cast<std::int32_t>(static_cast<unsigned>(c.date.day())),
                      static_cast<std::int32_t>(static_cast<unsigned>(c.date.month())),
                      static_cast<int>(c.date.year()));
    EXPECT_EQ(fromYearMonthDay(c.date), fields);
    const std::optional<Sprawdka> checked = fromYearMonthDay<Sprawdka>(c.date);
    ASSERT_EQ(checked.has_value(), c.sprawdkaTakesIt);
    if (checked) {
        EXPECT_EQ(*checked, fields);
    }
}

// 31 February is taken because the day's bound of 31 ignores the month. The refused rows each
// break one bound, except the last, where year, month and day are all out of range.
INSTANTIATE_TEST_SUITE_P(
    Dates, FromYearMonthDay,
    testing::Values(FromChrono{year{2026} / 2 / 31, true}, FromChrono{year{1} / 1 / 1, true},
                    FromChrono{year{9999} / 12 / 31, true}, FromChrono{year{10000} / 1 / 15, false},
                    FromChrono{year{0} / 1 / 15, false}, FromChrono{year{2026} / 13 / 15, false},
                    FromChrono{year{2026} / 0 / 15, false}, FromChrono{year{2026} / 1 / 32, false},
                    FromChrono{year{2026} / 1 / 0, false}, FromChrono{year{-5} / 13 / 40, false}));

// What a program does with a date it hands to std::chrono.
TEST(ToYearMonthDay, GivesTheCalendarsArithmetic)
{
    const std::optional<year_month_day> christmas = toYearMonthDay(Data(25, 12, 2026));
    const std::optional<year_month_day> newYear = toYearMonthDay(Data(1, 1, 2027));
    ASSERT_TRUE(christmas && newYear);
    // year_month_day has no subtraction of days, so both dates go through sys_days: six days to 31
    // December and one more make 7.
    EXPECT_EQ((sys_days{*newYear} - sys_days{*christmas}).count(), 7);
    EXPECT_EQ(std::chrono::weekday{sys_days{*christmas}}, std::chrono::Friday);
    // Adding months carries into the year and leaves the day alone: month 12 plus 2 is February
    // 2027, still on the 25th.
    EXPECT_EQ(fromYearMonthDay(*christmas + std::chrono::months{2}), Data(25, 2, 2027));
}

#endif

} // namespace
