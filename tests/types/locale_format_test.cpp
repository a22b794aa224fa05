// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// Formatting dates with L, in the locales that the build found installed:
// with std::format where the standard library has <format>, and, built
// with DATA_TEST_FMT, the same cases with {fmt}.

#if __has_include(<version>)
#include <version>
#endif

#if defined(DATA_TEST_FMT) || defined(__cpp_lib_format)

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <locale>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Data.h"
#include "DataText.h"
#include "format_helpers.h"
#include "test_helpers.h"

namespace {

using data_test::vformatted;
using data_test::vformattedIn;

// The locales, as the C library and std::locale name them. ja_JP's E and
// O forms are its eras' years and its own numerals; th_TH's date is the
// year of its one era, and zh_TW numbers its years from 1912, and before,
// and pads its months' names. cs_CZ writes its date unpadded (%-d.%-m.%Y),
// and et_EE pads its months' short names.
constexpr std::array<const char*, 8> kLocales = {"C",           "pl_PL.UTF-8", "de_DE.UTF-8",
                                                 "ja_JP.UTF-8", "th_TH.UTF-8", "zh_TW.UTF-8",
                                                 "cs_CZ.UTF-8", "et_EE.UTF-8"};

std::string in(const char* locale, std::string_view format, const Data& d)
{
    return vformattedIn(std::locale(locale), format, d);
}

// People who use these types write a long date, and the locale's short one.
TEST(LocaleFormat, WritesTheLocalesNamesAndDate)
{
    const Data d(22, 12, 2026);
    EXPECT_EQ(in("pl_PL.UTF-8", "{:L%A, %d %B %Y}", d), "wtorek, 22 grudnia 2026");
    EXPECT_EQ(in("pl_PL.UTF-8", "{:L%a %b %x}", d), "wto gru 22.12.2026");
    EXPECT_EQ(in("de_DE.UTF-8", "{:L%A, %d. %B %Y|%x}", d),
              "Dienstag, 22. Dezember 2026|22.12.2026");
    EXPECT_EQ(in("C", "{:L%A %x}", d), "Tuesday 12/22/26");
    EXPECT_EQ(vformattedIn(std::locale("pl_PL.UTF-8"), std::wstring_view(L"{:L%A %B}"), d),
              L"wtorek grudnia");
}

// Without L the C locale's names and date are written, in any locale.
TEST(LocaleFormat, WithoutLWritesTheCLocales)
{
    const Data d(22, 12, 2026);
    EXPECT_EQ(in("pl_PL.UTF-8", "{:%A, %d %B %Y|%x|%Ex}", d),
              "Tuesday, 22 December 2026|12/22/26|12/22/26");
}

// With no locale given, L takes the global one.
TEST(LocaleFormat, TakesTheGlobalLocaleWhenGivenNone)
{
    const std::locale before = std::locale::global(std::locale("pl_PL.UTF-8"));
    const std::string text = vformatted(std::string_view("{:L%A}"), Data(22, 12, 2026));
    std::locale::global(before);
    EXPECT_EQ(text, "wtorek");
}

// A year that struct tm cannot hold is refused with L, and written without.
TEST(LocaleFormat, RefusesWhatStructTmCannotHold)
{
    const Data d(1, 1, data_test::kMin);
    EXPECT_EQ(data_test::refusal(std::string_view("{:L%x}"), d),
              "with L, a date's year is at least -2147481748 and its month at least -2147483647");
    EXPECT_EQ(vformatted(std::string_view("{:%x}"), d), "01/01/48");
    // The least year that it holds, whose last two digits the C library
    // takes as a floored remainder.
    EXPECT_EQ(in("C", "{:L%x}", Data(1, 1, -2147481748)), "01/01/52");
}

// In each locale, the C library's strftime writes each localized
// conversion as the formatter does with L, for random dates of four-digit
// years; the weekday and the day of the year are timegm's.
TEST(LocaleFormat, WritesAsStrftimeInTheSameLocale)
{
#define DATA_TEST_LOCALIZED "%a|%A|%b|%B|%h|%x|%Ex|%EC|%Ey|%EY|%Od|%Oe|%Om|%Ou|%OU|%OV|%Ow|%OW|%Oy"
    const std::string_view format = "{:L" DATA_TEST_LOCALIZED "}";
    std::mt19937 random(20270106); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same dates each run
    for (const char* name : kLocales) {
        SCOPED_TRACE(name);
        const std::locale locale(name);
        ASSERT_NE(std::setlocale(LC_TIME, name), nullptr);
        for (int i = 0; i < 2000; ++i) {
            const auto [t, d] = data_test::randomTmDate(random);
            std::array<char, 512> expected{};
            // %x, %Ey and %Oy are the conversions under test, two digits of the year and all.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-y2k"
            ASSERT_NE(std::strftime(expected.data(), expected.size(), DATA_TEST_LOCALIZED, &t), 0U);
#pragma GCC diagnostic pop
            ASSERT_EQ(vformattedIn(locale, format, d), expected.data()) << d;
        }
    }
    std::setlocale(LC_TIME, "C");
#undef DATA_TEST_LOCALIZED
}

// What from_stream reads from text with format on a stream imbued with
// locale, or nothing.
template <class CharT>
std::optional<Data> readIn(const std::locale& locale, const std::basic_string<CharT>& format,
                           const std::basic_string<CharT>& text)
{
    std::basic_istringstream<CharT> in(text);
    in.imbue(locale);
    Data d(15, 6, 2000);
    if (!from_stream(in, format.c_str(), d) || in.peek() != std::char_traits<CharT>::eof()) {
        return std::nullopt;
    }
    return d;
}

// from_stream reads names and the date's layout in the stream's locale.
TEST(LocaleFromStream, ReadsTheLocalesNamesAndDate)
{
    const std::locale pl("pl_PL.UTF-8");
    const std::locale de("de_DE.UTF-8");
    const Data d(22, 12, 2026);
    EXPECT_EQ(readIn<char>(pl, "%A, %d %B %Y", "wtorek, 22 grudnia 2026"), d);
    EXPECT_EQ(readIn<char>(pl, "%a %d %b %Y", "WTO 22 gru 2026"), d);
    EXPECT_EQ(readIn<char>(pl, "%x", "22.12.2026"), d);
    EXPECT_EQ(readIn<char>(de, "%A, %d. %B %Y", "Dienstag, 22. Dezember 2026"), d);
    EXPECT_EQ(readIn<char>(de, "%x", "22.12.2026"), d);
    EXPECT_EQ(readIn<wchar_t>(pl, L"%A %d %B %Y", L"ŚRODA 23 grudnia 2026"), Data(23, 12, 2026));
    EXPECT_EQ(readIn<char>(pl, "%A, %d %B %Y", "Tuesday, 22 December 2026"), std::nullopt);
    EXPECT_EQ(readIn<char>(pl, "%x", "12/22/26"), std::nullopt);
}

// Whatever the formatter writes with L for a calendar date, with a format
// that names the date, from_stream reads back in the same locale, on char
// and wchar_t streams.
TEST(LocaleFromStream, ReadsBackWhatTheFormatterWrites)
{
    std::mt19937 random(20270107); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same dates each run
    std::uniform_int_distribution<std::int32_t> years(1, 9999);
    std::uniform_int_distribution<std::int32_t> months(1, 12);
    std::uniform_int_distribution<std::int32_t> days(1, 28);
    constexpr std::array<std::string_view, 11> kFormats = {
        "%A, %d %B %Y", "%a %d %b %Y",    "%d %h %Y %u", "%G-W%V-%u",   "%Y-%j %a", "%x",
        "%Ex",          "%Od.%Om.%EC%Ey", "%EY %Oe %b",  "%d %m %C%Oy", "%Y%Om%Od"};
    for (const char* name : kLocales) {
        const std::locale locale(name);
        for (const std::string_view layout : kFormats) {
            // The C locale's %x has two digits of the year, and names no
            // century; the others' have the whole year.
            const bool century =
                layout.find('x') != std::string_view::npos && std::string_view(name) == "C";
            // ja_JP's own digits side by side are no one text: 四十 is 40,
            // or 4 and 10.
            if (layout == "%Y%Om%Od" && std::string_view(name) == "ja_JP.UTF-8") {
                continue;
            }
            const std::string format = (century ? "%C " : "") + std::string(layout);
            const std::wstring wideFormat(format.begin(), format.end());
            const std::string options = "{:L" + format + "}";
            const std::wstring wideOptions(options.begin(), options.end());
            for (int i = 0; i < 200; ++i) {
                const Data d(days(random), months(random), years(random));
                SCOPED_TRACE(testing::Message() << name << ", " << layout << ", " << d);
                const std::string text = vformattedIn(locale, std::string_view(options), d);
                const std::wstring wideText =
                    vformattedIn(locale, std::wstring_view(wideOptions), d);
                EXPECT_EQ(readIn(locale, format, text), d) << text;
                EXPECT_EQ(readIn(locale, wideFormat, wideText), d);
            }
        }
    }
}

// The locales that the C library has, as `locale -a` names them.
std::vector<std::string> installedLocales()
{
    std::vector<std::string> names;
    FILE* list = popen("locale -a", "r"); // NOLINT(cert-env33-c): the test's own command
    if (list == nullptr) {
        return names;
    }
    std::array<char, 256> line{};
    while (std::fgets(line.data(), static_cast<int>(line.size()), list) != nullptr) {
        std::string name(line.data());
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) {
            name.pop_back();
        }
        names.push_back(name);
    }
    pclose(list);
    return names;
}

// In every installed locale, what the formatter writes with L for a
// calendar date reads back with the formats of the round trip, but where
// the locale's own text is no one text, each case with its reason.
TEST(LocaleFromStream, ReadsBackInEveryInstalledLocale)
{
    struct Unread {
        std::string_view language; // the locale's name before its '.' or '@'
        std::string_view layout;   // what the layouts hold, or "" for a name
    };
    constexpr std::array<Unread, 7> kUnread = {{
        {"eu_ES", "x"},    // April's and November's short names before ren go on as their whole
        {"eu_FR", "x"},    // April's and November's short names before ren go on as their whole
        {"az_IR", ""},     // Friday's name and a space begin Thursday's
        {"sah_RU", ""},    // a month's short name and a space begin its whole name
        {"byn_ER", ""},    // a month's short name and a space begin its whole name
        {"ln_CD", ""},     // October's name and a space begin November's
        {"lzh_TW", "%Oy"}, // its own digits stop short of 99, after which %Oy writes decimal
    }};
    constexpr std::array<std::string_view, 10> kFormats = {
        "%A, %d %B %Y", "%a %d %b %Y", "%d %h %Y %u",    "%G-W%V-%u",  "%Y-%j %a",
        "%x",           "%Ex",         "%Od.%Om.%EC%Ey", "%EY %Oe %b", "%d %m %C%Oy"};
    std::mt19937 random(20270103); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same dates each run
    const std::vector<std::string> names = installedLocales();
    ASSERT_GT(names.size(), kUnread.size());
    for (const std::string& name : names) {
        const std::string_view language =
            std::string_view(name).substr(0, name.find_first_of(".@"));
        const std::locale locale(name);
        for (const std::string_view layout : kFormats) {
            const bool named = layout.find_first_of("aAbBhx") != std::string_view::npos;
            bool unread = false;
            for (const Unread& u : kUnread) {
                unread |=
                    u.language == language &&
                    (u.layout.empty() ? named : layout.find(u.layout) != std::string_view::npos);
            }
            if (unread) {
                continue;
            }
            for (int i = 0; i < 10; ++i) {
                const Data d(1 + static_cast<std::int32_t>(random() % 28),
                             1 + static_cast<std::int32_t>(random() % 12),
                             1 + static_cast<std::int32_t>(random() % 9999));
                // A date layout with two digits of the year names no century.
                bool read = false;
                for (const std::string_view century : {"", "%C "}) {
                    const std::string format = std::string(century) + std::string(layout);
                    const std::string options = "{:L" + format + "}";
                    read |= readIn(locale, format,
                                   vformattedIn(locale, std::string_view(options), d)) == d;
                }
                EXPECT_TRUE(read) << name << ", " << layout << ", " << d << ": "
                                  << vformattedIn(
                                         locale,
                                         std::string_view("{:L" + std::string(layout) + "}"), d);
            }
        }
    }
}

// An era's year reads back on either side of each of its first days, and
// through the text of its name and its year of the era apart; in a locale
// without eras, the C library's century and year of the century before
// year 1.
TEST(LocaleFromStream, ReadsErasBackAroundTheirFirstDays)
{
    struct Case {
        const char* locale = nullptr;
        Data date;
    };
    const std::array<Case, 19> kCases = {{
        {"ja_JP.UTF-8", Data(5, 6, -5)},     {"ja_JP.UTF-8", Data(31, 12, 0)},
        {"ja_JP.UTF-8", Data(1, 1, 1)},      {"ja_JP.UTF-8", Data(31, 12, 1872)},
        {"ja_JP.UTF-8", Data(1, 1, 1873)},   {"ja_JP.UTF-8", Data(29, 7, 1912)},
        {"ja_JP.UTF-8", Data(30, 7, 1912)},  {"ja_JP.UTF-8", Data(7, 1, 1989)},
        {"ja_JP.UTF-8", Data(8, 1, 1989)},   {"ja_JP.UTF-8", Data(30, 4, 2019)},
        {"ja_JP.UTF-8", Data(1, 5, 2019)},   {"ja_JP.UTF-8", Data(1, 1, 12345)},
        {"zh_TW.UTF-8", Data(31, 12, 1911)}, {"zh_TW.UTF-8", Data(1, 1, 1912)},
        {"zh_TW.UTF-8", Data(1, 1, 1913)},   {"th_TH.UTF-8", Data(1, 1, -542)},
        {"th_TH.UTF-8", Data(22, 12, 2026)}, {"pl_PL.UTF-8", Data(5, 6, -314)},
        {"pl_PL.UTF-8", Data(31, 12, -1)},
    }};
    for (const Case& c : kCases) {
        const std::locale locale(c.locale);
        for (const std::string_view layout :
             {"%Ex", "%EY %m %d", "%d %m %EC %Ey", "%Ey %m %d %EC"}) {
            const std::string format(layout);
            const std::string options = "{:L" + format + "}";
            const std::string text = vformattedIn(locale, std::string_view(options), c.date);
            SCOPED_TRACE(testing::Message() << c.locale << ", " << layout << ", " << c.date);
            EXPECT_EQ(readIn(locale, format, text), c.date) << text;
            const std::wstring wideFormat(format.begin(), format.end());
            const std::wstring wideOptions(options.begin(), options.end());
            EXPECT_EQ(readIn(locale, wideFormat,
                             vformattedIn(locale, std::wstring_view(wideOptions), c.date)),
                      c.date);
        }
    }
}

// What is no era's text, or no day of the era, or no number of the
// locale's own, is refused, and so is a year of an era without the era
// where the locale has more than one way of numbering them. A year that no
// era holds is read as the C library writes it, and so is a name that it
// pads.
TEST(LocaleFromStream, ReadsErasAndOwnDigitsAsTheLocaleWritesThem)
{
    const std::locale ja("ja_JP.UTF-8");
    const std::locale th("th_TH.UTF-8");
    EXPECT_EQ(readIn<char>(ja, "%Ex", "平成元年01月08日"), Data(8, 1, 1989));
    EXPECT_EQ(readIn<char>(ja, "%Od %Om %Y", "八 一 1989"), Data(8, 1, 1989));
    EXPECT_EQ(readIn<char>(ja, "%Ex", "平成年01月08日"), std::nullopt);
    EXPECT_EQ(readIn<char>(ja, "%Ex", "平成01月08日"), std::nullopt);
    EXPECT_EQ(readIn<char>(ja, "%Ex", "大化01年01月08日"), std::nullopt);
    EXPECT_EQ(readIn<char>(ja, "%EC %Ey %m %d", "平成 %m 01 08"), std::nullopt);
    EXPECT_EQ(readIn<char>(ja, "%Od %Om %Y", "八 百 1989"), std::nullopt);
    EXPECT_EQ(readIn<char>(ja, "%Od %Om %Y", "8 1 1989"), std::nullopt);
    EXPECT_EQ(readIn<char>(ja, "%Od.%Om.%Y.", "08.01.1989."), std::nullopt);
    EXPECT_EQ(readIn<char>(ja, "%Y %Ou %d %m", "2026 八 22 12"), std::nullopt);
    EXPECT_EQ(readIn<char>(ja, "%Ex", "平成32年01月08日"), std::nullopt);
    EXPECT_EQ(readIn<char>(ja, "%Ex", "令和元年04月30日"), std::nullopt);
    EXPECT_EQ(readIn<char>(ja, "%Ex", "令和2147483647年01月01日"), std::nullopt);
    EXPECT_EQ(readIn<char>(ja, "%Ey %m %d", "08 12 22"), std::nullopt);
    EXPECT_EQ(readIn<char>(th, "%x", "22/12/2569"), Data(22, 12, 2026));
    EXPECT_EQ(readIn<char>(th, "%EY-%m-%d", "-600-01-05"), Data(5, 1, -600));
    EXPECT_EQ(readIn<char>(th, "%EY-%m-%d", "พ.ศ.2569-12-22"), std::nullopt);
    EXPECT_EQ(readIn<char>(std::locale("zh_TW.UTF-8"), "%d%b%Y", "22 1月2026"), Data(22, 1, 2026));
    EXPECT_EQ(readIn<char>(std::locale("et_EE.UTF-8"), "%d %b.%Y", "07 mai  .2026"),
              Data(7, 5, 2026));
    EXPECT_EQ(readIn<char>(ja, "%Od%Om%Y", "五八2026"), Data(5, 8, 2026));
    // Saturday's short name is Sunday's too.
    EXPECT_EQ(readIn<char>(std::locale("fy_NL"), "%a %d %m %Y", "Sn 26 12 2026"),
              Data(26, 12, 2026));
    EXPECT_EQ(readIn<char>(std::locale("fy_NL"), "%a %d %m %Y", "Fr 26 12 2026"), std::nullopt);
    EXPECT_EQ(readIn<char>(std::locale("fy_NL"), "%G-W%V %a", "2026-W52 Sn"), std::nullopt);
    EXPECT_EQ(readIn<char>(
                  std::locale("my_MM"), "%x",
                  vformattedIn(std::locale("my_MM"), std::string_view("{:L%x}"), Data(7, 5, 2026))),
              Data(7, 5, 2026));
    EXPECT_EQ(readIn<char>(std::locale("ug_CN"), "%a، %d-%m-%Y", "چ، 23-12-2026"),
              Data(23, 12, 2026));
    EXPECT_EQ(readIn<char>(std::locale("cs_CZ.UTF-8"), "%x", "7.5.2026"), Data(7, 5, 2026));
    EXPECT_EQ(readIn<char>(std::locale("cs_CZ.UTF-8"), "%x", "07.5.2026"), std::nullopt);
}

// A format that names a field twice is refused before it reads a field,
// where the locale's forms would read the first as where digits would.
TEST(LocaleFromStream, RefusesAFieldNamedTwiceBeforeReadingOne)
{
    for (const char* format : {"%Ey%Y", "%y%Y", "%Od%d"}) {
        std::istringstream text("012026");
        text.imbue(std::locale("ja_JP.UTF-8"));
        Data d(7, 8, 9);
        from_stream(text, format, d);
        EXPECT_TRUE(text.fail()) << format;
        text.clear();
        EXPECT_EQ(text.tellg(), 0) << format;
        EXPECT_EQ(d, Data(7, 8, 9)) << format;
    }
}

} // namespace

#endif
