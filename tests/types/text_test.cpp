// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>
#if __has_include(<version>)
#include <version>
#endif
#if defined(__cpp_lib_format)
#include <format>
#endif

#include <gtest/gtest.h>

#include "Data.h"
#include "DataText.h"
#include "Sprawdka.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::string textOf(Data d)
{
    std::ostringstream out;
    out << d;
    return out.str();
}

// A date and its text.
struct Printed {
    Data date;
    std::string text;

    friend std::ostream& operator<<(std::ostream& out, const Printed& c)
    {
        return out << c.text;
    }
};

class DateText : public testing::TestWithParam<Printed> {};

// Each date prints as its text, and the text reads back as the same date.
TEST_P(DateText, PrintsAndReadsBack)
{
    const Printed c = GetParam();
    EXPECT_EQ(textOf(c.date), c.text);

    std::istringstream in(c.text);
    Data read(9, 9, 9);
    EXPECT_TRUE(in >> read);
    EXPECT_EQ(read, c.date);
    EXPECT_TRUE(in.eof());
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateText,
    testing::Values(Printed{Data(22, 12, 2026), "2026-12-22"}, Printed{Data(1, 2, 3), "0003-02-01"},
                    Printed{Data(0, 0, 0), "0000-00-00"}, Printed{Data(99, 99, 9999), "9999-99-99"},
                    Printed{Data(100, 13, -5), "-0005-13-100"},
                    Printed{Data(1, 1, 10000), "10000-01-01"},
                    Printed{Data(-1, -12, 2026), "2026--12--01"},
                    Printed{Data(kMin, kMin, kMin), "-2147483648--2147483648--2147483648"},
                    Printed{Data(kMax, kMax, kMax), "2147483647-2147483647-2147483647"}));

TEST(DateText, SprawdkaPrintsAsData)
{
    EXPECT_EQ(textOf(Sprawdka(1, 13, -1)), "-0001-13-01");
}

// The stream's width and fill pad the whole text, as for a string.
TEST(DateText, WidthPadsTheWholeText)
{
    std::ostringstream out;
    out << std::setw(12) << std::setfill('*') << Data(22, 12, 2026) << '|' << Data(1, 1, 1);
    EXPECT_EQ(out.str(), "**2026-12-22|0001-01-01");
}

TEST(DateText, ReadsAfterWhiteSpaceAndStopsAfterTheDay)
{
    std::istringstream in("  2026-12-22 0001-1-5,x");
    Data first;
    Data second;
    EXPECT_TRUE(in >> first >> second);
    EXPECT_EQ(first, Data(22, 12, 2026));
    EXPECT_EQ(second, Data(5, 1, 1));
    EXPECT_EQ(in.get(), ',');
}

// Texts that are no date, each read into a date that must stay as it was.
class BadText : public testing::TestWithParam<std::string> {};

TEST_P(BadText, FailsAndLeavesTheDateAsItWas)
{
    std::istringstream in(GetParam());
    Data d(15, 6, 2000);
    EXPECT_FALSE(in >> d);
    EXPECT_EQ(d, Data(15, 6, 2000));

    std::istringstream again(GetParam());
    Sprawdka s(15, 6, 2000);
    EXPECT_FALSE(again >> s);
    EXPECT_EQ(s, Data(15, 6, 2000));
}

INSTANTIATE_TEST_SUITE_P(Texts, BadText,
                         testing::Values("", "   ", "2026", "2026-12", "2026-12-", "2026/12/22",
                                         "2026-12/22", "2026 -12-22", "2026-+12-22", "+2026-12-22",
                                         "-2026", "2026---12-22", "x2026-12-22", "2026-1x-22",
                                         "2026-12-x", "2147483648-01-01", "2026-01--2147483649",
                                         "99999999999999999999-01-01"));

// A Sprawdka takes what its setters would take, in all three fields, and
// refuses the rest; day 31 stands in any month, as with the setter.
struct CheckedText {
    std::string text;
    bool accepted;

    friend std::ostream& operator<<(std::ostream& out, const CheckedText& c)
    {
        return out << c.text;
    }
};

class SprawdkaText : public testing::TestWithParam<CheckedText> {};

TEST_P(SprawdkaText, TakesOnlyWhatItsSettersTake)
{
    const CheckedText c = GetParam();
    std::istringstream in(c.text);
    Data asData;
    ASSERT_TRUE(in >> asData);

    std::istringstream again(c.text);
    Sprawdka s(15, 6, 2000);
    EXPECT_EQ(static_cast<bool>(again >> s), c.accepted);
    EXPECT_EQ(s, c.accepted ? asData : Data(15, 6, 2000));
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SprawdkaText,
    testing::Values(CheckedText{"0001-01-01", true}, CheckedText{"9999-12-31", true},
                    CheckedText{"2026-02-31", true}, CheckedText{"0000-06-15", false},
                    CheckedText{"10000-06-15", false}, CheckedText{"-0001-06-15", false},
                    CheckedText{"2000-00-15", false}, CheckedText{"2000-13-15", false},
                    CheckedText{"2000-06-00", false}, CheckedText{"2000-06-32", false},
                    CheckedText{"0000-00-00", false}));

// Through a Data reference, a Sprawdka reads as a Data: no range is checked.
TEST(SprawdkaText, ThroughADataReferenceReadsUnchecked)
{
    Sprawdka s;
    Data& asData = s;
    std::istringstream in("2000-13-15");
    EXPECT_TRUE(in >> asData);
    EXPECT_EQ(s, Data(15, 13, 2000));
}

TEST(DateFormat, GivesTheTextOfOperatorOutAndRefusesOptions)
{
#if defined(__cpp_lib_format)
    EXPECT_EQ(std::format("{}", Data(22, 12, 2026)), "2026-12-22");
    EXPECT_EQ(std::format("[{}]", Sprawdka(100, 13, -5)), "[-0005-13-100]");
    const Data d(1, 1, 1);
    EXPECT_THROW(static_cast<void>(std::vformat("{:>12}", std::make_format_args(d))),
                 std::format_error);
#else
    GTEST_SKIP() << "this standard library has no <format>";
#endif
}

} // namespace
