// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// Formatting dates: with std::format where the standard library has
// <format>, and, built with DATA_TEST_FMT, the same cases with {fmt}.

#if __has_include(<version>)
#include <version>
#endif

#if defined(DATA_TEST_FMT) || defined(__cpp_lib_format)

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__cpp_lib_format)
#include <format>
#endif
#include <type_traits>

#include <gtest/gtest.h>

#include "Data.h"
#include "DataChrono.h"
#include "DataText.h"
#include "Sprawdka.h"
#include "format_helpers.h"
#include "test_helpers.h"

namespace {

using data_test::kMin;
using data_test::refusal;
using data_test::vformatted;

TEST(DateFormat, GivesTheTextOfOperatorOut)
{
    EXPECT_EQ(lib::format("{}", Data(22, 12, 2026)), "2026-12-22");
    EXPECT_EQ(lib::format("[{}]", Sprawdka(100, 13, -5)), "[-0005-13-100]");
    EXPECT_EQ(lib::format(L"{}", Data(kMin, 0, 3)), L"0003-00--2147483648");
}

// A constant format is checked as it compiles, in every build: with
// sanitizers too, under which g++ evaluates constants more strictly.
TEST(DateFormat, ConstantFormatsAreCheckedAsTheyCompile)
{
    const Data d(22, 12, 2026);
#if defined(DATA_TEST_FMT)
    EXPECT_EQ(fmt::format(FMT_STRING("{:%d.%m.%Y}"), d), "22.12.2026");
    EXPECT_EQ(fmt::format(FMT_STRING("{:*^12%F}"), d), "*2026-12-22*");
#else
    EXPECT_EQ(std::format("{:%d.%m.%Y}", d), "22.12.2026");
    EXPECT_EQ(std::format("{:*^12%F}", d), "*2026-12-22*");
#endif
}

// Fill, align and width pad the date as they pad a string, left-aligned
// unless told; the width may come from an argument.
TEST(DateFormat, PadsAsAString)
{
    const Data d(22, 12, 2026);
    const std::string_view text = "2026-12-22";
    const std::wstring_view wideText = L"2026-12-22";
    for (const int width : {0, 5, 14}) {
        // The last fills: the largest code point, and DEL, the last ASCII one.
        for (const std::string_view format :
             {"{:14}", "{:<14}", "{:>14}", "{:*^14}", "{:é^13}", "{:\xf0\x9f\x98\x80^13}", "{:5}",
              "{:<}", "{:{}}", "{:_>{}}", "{0:{1}}", "{:\xf4\x8f\xbf\xbf^{}}", "{:\x7f>{}}"}) {
            EXPECT_EQ(vformatted(format, d, width), vformatted(format, text, width))
                << format << " with width " << width;
        }
        for (const std::wstring_view format : {L"{:\U0010FFFF^{}}", L"{:\x7f<{}}"}) {
            EXPECT_EQ(vformatted(format, d, width), vformatted(format, wideText, width))
                << "wide format " << format.size() << " long, with width " << width;
        }
    }
    EXPECT_EQ(lib::format(L"{:*>12}", d), L"**2026-12-22");
    EXPECT_EQ(lib::format("{:*>16%d.%m.%Y}", d), "******22.12.2026");
}

// A format prints its field as the date's text does, whatever its value.
struct Formatted {
    std::string_view format;
    Data date;
    std::string_view text;

    friend std::ostream& operator<<(std::ostream& out, const Formatted& c)
    {
        return out << c.format;
    }
};

class DateFormatConversions : public testing::TestWithParam<Formatted> {};

TEST_P(DateFormatConversions, PrintEachField)
{
    Formatted c = GetParam();
    EXPECT_EQ(vformatted(c.format, c.date), c.text);
    const std::wstring wideFormat(c.format.begin(), c.format.end());
    const std::wstring wideText(c.text.begin(), c.text.end());
    EXPECT_EQ(vformatted<wchar_t>(wideFormat, c.date), wideText);
}

INSTANTIATE_TEST_SUITE_P(Conversions, DateFormatConversions,
                         testing::Values(Formatted{"{:%d.%m.%Y}", Data(22, 12, 2026), "22.12.2026"},
                                         Formatted{"{:%F}", Data(1, 2, 3), "0003-02-01"},
                                         Formatted{"{:%e|%y|%C}", Data(5, 1, 2026), " 5|26|20"},
                                         Formatted{"{:%%%n%t}", Data(), "%\n\t"},
                                         Formatted{"{:%d. dzien}", Data(22, 1, 1), "22. dzien"},
                                         Formatted{"{:%F}", Data(100, 13, -5), "-0005-13-100"},
                                         Formatted{"{:%d.%m.%Y}", Data(kMin, -1, 12345),
                                                   "-2147483648.-01.12345"},
                                         Formatted{"{:%e|%y|%C}", Data(-3, 1, -101), "-3|01|-2"},
                                         Formatted{"{:L%F}", Data(22, 12, 2026), "2026-12-22"}));

// Each set of format options that a date refuses, with the message that names its fault. A
// constant format string is refused as it compiles (the test
// format.refused_at_compile_time).
struct Refused {
    std::string_view format;
    std::string_view message;
};

constexpr std::string_view kNotADateFormat =
    "a date's format is [[fill]align][width][L][%-conversions]";
constexpr std::string_view kNotAFill = "a date's fill is one UTF-8 character, not '{' or '}'";
constexpr std::string_view kNoModifier = "a date's %E takes C x y Y, and its %O d e m u U V w W y";
constexpr std::string_view kNoConversion =
    "a date formats "
    "%a %A %b %B %C %d %D %e %F %g %G %h %j %m %n %t %u %U %V %w %W %x %y %Y %%";
constexpr std::array<Refused, 28> kRefused = {{
    {"{:.3}", kNotADateFormat},
    {"{:s}", kNotADateFormat},
    {"{:012}", kNotADateFormat},
    {"{:\xc3\xa9}", kNotADateFormat},
    {"{:%H}", "a date has no time of day: %H %I %M %S %p %r %R %T %X %c"},
    {"{:%c}", "a date has no time of day: %H %I %M %S %p %r %R %T %X %c"},
    {"{:%Z}", "a date has no time zone: %z %Z"},
    {"{:%Ed}", kNoModifier},
    {"{:%Oj}", kNoModifier},
    {"{:%EE}", kNoModifier},
    {"{:%E}", kNoModifier},
    {"{:%q}", kNoConversion},
    {"{:%}", "a '%' ends a date's format"},
    {"{:%Y{}", "'{' in a date's format"},
    {"{:{<5}", "a date's width argument is {} or {n}"},
    {"{:{x}}", "a date's width argument is {} or {n}"},
    {"{:{01}}", "a date's width argument is {} or {n}"},
    // Widths and argument ids that would wrap.
    {"{:2147483648%F}", "a date's width is at most 2147483647"},
    {"{:18446744073709551632%F}", "a date's width is at most 2147483647"},
    {"{0:{18446744073709551617}}", "a date's width argument is at most 2147483647"},
    // Fills that are no UTF-8 character, or would swallow a brace: a
    // continuation byte alone, a lead byte before too few, overlong forms,
    // a surrogate, a code point beyond U+10FFFF.
    {"{:\x80<15%F}", kNotAFill},
    {"{:\xf0"
     "ab}<%F}",
     kNotAFill},
    {"{:\xe2\x82}<%F}", kNotAFill},
    {"{:\xc0\xaf<15}", kNotAFill},
    {"{:\xe0\x80\xaf<15}", kNotAFill},
    {"{:\xf0\x80\x80\xaf<15}", kNotAFill},
    {"{:\xf4\x90\x80\x80<15}", kNotAFill},
    {"{:\xed\xa0\x80<15}", kNotAFill},
}};

TEST(DateFormat, RefusesWhatADateHasNot)
{
    const Data d(22, 12, 2026);
    for (const Refused& c : kRefused) {
        EXPECT_EQ(refusal(c.format, d), c.message) << "format " << testing::PrintToString(c.format);
    }
    EXPECT_EQ(refusal(L"{:\xd800<15}", d), std::string(kNotAFill)) << "a lone surrogate";
    // The options end where the format string does, whatever follows it.
    const std::string_view cutBeforeAlign("{:\xc3\xa9<}", 4);
    EXPECT_EQ(refusal(cutBeforeAlign, d), kNotADateFormat) << "a fill at the end";
    const std::string_view cutAfterPercent("{:%Y%}", 5);
    EXPECT_EQ(refusal(cutAfterPercent, d), "a '%' ends a date's format") << "a '%' at the end";
    // A letter beyond ASCII names no conversion, whatever its low seven bits
    // spell: here 'Y'.
    EXPECT_EQ(refusal("{:%\xd9}", d), kNoConversion) << "char letter 0xd9";
    EXPECT_EQ(refusal(L"{:%\u0159}", d), kNoConversion) << "wchar_t letter 0x159";
    const std::string_view notAWidth = "12";
    const int negative = -1;
    EXPECT_EQ(refusal("{:>{}}", d), "a date's width is no integer");
    EXPECT_EQ(refusal("{:{}}", d, notAWidth), "a date's width is no integer");
    EXPECT_EQ(refusal("{:{}}", d, true), "a date's width is no integer");
    EXPECT_EQ(refusal("{:{}}", d, 'x'), "a date's width is no integer");
    EXPECT_EQ(refusal("{:{}}", d, negative), "a date's width is negative");
}

// Formats that the library refuses in its own words, for a date as for a
// string: a '}' that ends the date's format early, or as its fill, and
// width arguments that mix numbering or name no argument.
TEST(DateFormat, RefusesWhatTheLibraryRefuses)
{
    const int width = 14;
    for (const std::string_view format :
         {"{:>%Y x}}", "{:}<15%F}", "{:{1}}", "{0:{}}", "{:{}}{0}", "{0:{2}}"}) {
        EXPECT_NE(refusal(format, Data(22, 12, 2026), width), "no error") << format;
        EXPECT_NE(refusal(format, std::string_view("2026-12-22"), width), "no error") << format;
    }
}

// The largest width is taken: 2147483647, which no format here writes out.
TEST(DateFormat, TakesTheLargestWidth)
{
    const std::string_view options = "2147483647%F}";
    lib::formatter<Data, char> formatter;
    lib::format_parse_context context(options);
    EXPECT_EQ(&*formatter.parse(context), &options.back());
}

// Whatever the formatter writes for a date with a format, from_stream reads
// back with the same format as the same date, on char and wchar_t streams:
// any values for formats whose conversions stand apart, and for %C%y; where
// conversions split a run of digits, the later ones values that fit their
// digits or are negative, and where a later one is negative or %e below 10,
// the first one a value that fits its digits.
TEST(DateFromStream, ReadsBackWhatTheFormatterWrites)
{
    std::mt19937 random(20261217); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same dates each run
    std::uniform_int_distribution<std::int32_t> any(kMin, std::numeric_limits<std::int32_t>::max());
    std::uniform_int_distribution<std::int32_t> small(-120, 120);
    std::uniform_int_distribution<std::int32_t> twoDigits(0, 99);
    std::uniform_int_distribution<std::int32_t> fourDigits(0, 9999);
    std::uniform_int_distribution<std::int32_t> twoOrNegative(-120, 99);
    std::uniform_int_distribution<std::int32_t> fourOrNegative(-9999, 9999);
    const auto pick = [&](int kind) {
        return kind == 0 ? any(random) : kind == 1 ? small(random) : twoDigits(random);
    };
    for (int i = 0; i < 20000; ++i) {
        const int kind = i % 3;
        const Data anyDate(pick(kind), pick(kind), pick(kind));
        const Data fitting(twoDigits(random), twoDigits(random),
                           kind == 0 ? pick(0) : fourDigits(random));
        const Data signedFitting(twoOrNegative(random), twoOrNegative(random),
                                 fourOrNegative(random));
        const std::array<std::pair<std::string_view, Data>, 14> cases = {{
            {"%F", anyDate},
            {"%d.%m.%Y", anyDate},
            {"%e %m %Y", anyDate},
            {"%m %e %Y", anyDate},
            {"%m/%d/%Y%n", anyDate},
            {"%C%y-%m-%d", anyDate},
            {"%Y%%%m%t%d", anyDate},
            {"%Y%m%d", fitting},
            {"%d%m%Y", Data(pick(kind), twoDigits(random), fourDigits(random))},
            {"%Y%m%d", signedFitting},
            {"%d%m%Y", signedFitting},
            {"%m%e%Y", signedFitting},
            {"%Y%m%e", signedFitting},
            {"%y%C-%m-%d", Data(pick(kind), pick(kind), fourOrNegative(random))},
        }};
        for (const auto& [format, date] : cases) {
            const std::string text = vformatted<char>("{:" + std::string(format) + "}", date);
            SCOPED_TRACE(testing::Message() << format << " wrote \"" << text << '"');
            std::istringstream in(text);
            Data read(7, 8, 9);
            EXPECT_TRUE(from_stream(in, std::string(format).c_str(), read));
            EXPECT_EQ(read, date);
            std::wistringstream wide(std::wstring(text.begin(), text.end()));
            const std::wstring wideFormat(format.begin(), format.end());
            Data wideRead(7, 8, 9);
            EXPECT_TRUE(from_stream(wide, wideFormat.c_str(), wideRead));
            EXPECT_EQ(wideRead, date);
        }
    }
}

#if DATA_HAS_CHRONO_CALENDAR && defined(__cpp_lib_format) &&                                       \
    (defined(_LIBCPP_VERSION) || __cpp_lib_chrono >= 201907L)

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// For every real date a date formats as std::chrono formats the same
// year_month_day with std::format. The alignment is given: libc++ right-aligns chrono's types
// by default, where the standard left-aligns every type that is no number.
TEST(DateFormat, AsStdChronoForRealDates)
{
    const std::vector<year_month_day> dates = data_test::realDates();
    for (const year_month_day& date : dates) {
        const Data d = fromYearMonthDay(date).value();
        ASSERT_EQ(lib::format("{}", d), std::format("{:%F}", date));
        ASSERT_EQ(lib::format("{:%Y %m %d %F %e %y %C %% %n%t|}", d),
                  std::format("{:%Y %m %d %F %e %y %C %% %n%t|}", date));
        ASSERT_EQ(lib::format("{:*<14%d.%m.%Y}", d), std::format("{:*<14%d.%m.%Y}", date));
        ASSERT_EQ(lib::format(L"{:>12%F}", d), std::format(L"{:>12%F}", date));
    }
}

#endif

} // namespace

#endif
