// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <array>
#include <charconv>
#include <compare>
#include <cstddef>
#include <functional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <unordered_set>
#if __has_include(<version>)
#include <version>
#endif
#if defined(__cpp_lib_format)
#include <format>
#endif

#include <gtest/gtest.h>

import data;

// What the headers add around the classes comes with the module too: the
// operators and functions it exports, the std::hash and std::formatter
// specialisations it makes reachable.
namespace {

TEST(ImportedOperations, CompareAndHash)
{
    EXPECT_TRUE(Data(1, 1, 2026) > Sprawdka(31, 12, 2025));
    EXPECT_EQ(Data(1, 1, 2026) <=> Data(1, 1, 2026), std::strong_ordering::equal);
    const std::unordered_set<Sprawdka> dates = {Sprawdka(1, 2, 3), Sprawdka(1, 2, 3)};
    EXPECT_EQ(dates.size(), 1U);
    EXPECT_EQ(std::hash<Data>{}(Data(1, 2, 3)), std::hash<Sprawdka>{}(Sprawdka(1, 2, 3)));
}

TEST(ImportedOperations, PrintAndRead)
{
    std::stringstream text;
    text << Data(22, 12, 2026) << " 2026-13-01";
    Sprawdka s;
    EXPECT_TRUE(text >> s);
    EXPECT_EQ(s, Data(22, 12, 2026));
    EXPECT_FALSE(text >> s);
    EXPECT_EQ(s, Data(22, 12, 2026));
}

TEST(ImportedOperations, ToAndFromChars)
{
    std::array<char, 16> buffer{};
    const std::to_chars_result end =
        to_chars(buffer.data(), buffer.data() + buffer.size(), Data(22, 12, 2026));
    EXPECT_EQ(std::string_view(buffer.data(), static_cast<std::size_t>(end.ptr - buffer.data())),
              "2026-12-22");
    Sprawdka s;
    EXPECT_EQ(from_chars(buffer.data(), end.ptr, s).ec, std::errc{});
    EXPECT_EQ(s, Data(22, 12, 2026));
}

TEST(ImportedOperations, FromStream)
{
    std::istringstream text("22.12.2026");
    Sprawdka s;
    EXPECT_TRUE(from_stream(text, "%d.%m.%Y", s));
    EXPECT_EQ(s, Data(22, 12, 2026));
}

#if defined(__cpp_lib_format)
TEST(ImportedOperations, Format)
{
    EXPECT_EQ(std::format("{}", Sprawdka(1, 2, 3)), "0003-02-01");
    EXPECT_EQ(std::format(L"{:*>12%d.%m.%Y}", Data(22, 12, 2026)), L"**22.12.2026");
}
#endif

// Without the macros, the constants say which parts there are.
TEST(ImportedOperations, SayWhichPartsThereAre)
{
#if defined(__cpp_lib_format)
    EXPECT_TRUE(dataHasFormat);
#else
    EXPECT_FALSE(dataHasFormat);
#endif
    // Every standard library that builds the module has std::chrono's calendar.
    EXPECT_TRUE(dataHasChronoCalendar);
}

TEST(ImportedOperations, Chrono)
{
    const auto date = toYearMonthDay(Data(30, 2, 2025));
    ASSERT_TRUE(date.has_value());
    EXPECT_FALSE(date->ok());
    EXPECT_EQ(fromYearMonthDay<Sprawdka>(*date), Data(30, 2, 2025));
    EXPECT_FALSE(fromYearMonthDay<Sprawdka>(*toYearMonthDay(Data(1, 13, 2025))));
}

} // namespace
