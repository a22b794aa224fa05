// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// from_stream: a date read as a format says, each conversion exactly as the
// formatter writes it.

#include <algorithm>
#include <array>
#include <ios>
#include <istream>
#include <locale>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Data.h"
#include "DataText.h"
#include "Sprawdka.h"
#include "test_helpers.h"

namespace {

using data_test::kMax;
using data_test::kMin;
using data_test::restOf;
using data_test::widen;

// What from_stream did: the date after it, the stream's state, whether an
// exception came, and the text left unread.
struct Outcome {
    Data date;
    std::ios_base::iostate state = std::ios_base::goodbit;
    bool threw = false;
    std::string rest;
};

// A stream buffer over a text whose get area holds one character at a time,
// as a buffer that reads a device by the character does.
template <class CharT> class TrickleBuffer : public std::basic_streambuf<CharT> {
public:
    explicit TrickleBuffer(const std::string& text) : text_(widen<CharT>(text)) {}

protected:
    typename std::basic_streambuf<CharT>::int_type underflow() override
    {
        CharT* const at = this->egptr() == nullptr ? text_.data() : this->egptr();
        if (at == text_.data() + text_.size()) {
            return std::basic_streambuf<CharT>::traits_type::eof();
        }
        this->setg(at, at, at + 1);
        return std::basic_streambuf<CharT>::traits_type::to_int_type(*at);
    }

private:
    std::basic_string<CharT> text_;
};

// How a read's stream buffer holds the text: all of it, or a character at
// a time.
enum class Held { kWhole, kByCharacter };

template <class CharT, class T>
Outcome readAs(const std::string& format, const std::string& text, const T& before,
               std::ios_base::iostate mask = std::ios_base::goodbit, Held held = Held::kWhole)
{
    std::basic_stringbuf<CharT> whole(widen<CharT>(text));
    TrickleBuffer<CharT> byCharacter(text);
    std::basic_istream<CharT> in(
        held == Held::kWhole ? static_cast<std::basic_streambuf<CharT>*>(&whole) : &byCharacter);
    in.exceptions(mask);
    const std::basic_string<CharT> wideFormat = widen<CharT>(format);
    T date = before;
    bool threw = false;
    try {
        from_stream(in, wideFormat.c_str(), date);
    } catch (const std::ios_base::failure&) {
        threw = true;
    }
    const std::ios_base::iostate state = in.rdstate();
    return {date, state, threw, restOf(in)};
}

// A format, a text, the date it reads as (none: refused), and what is left.
struct Case {
    std::string format;
    std::string text;
    std::optional<Data> date;
    std::string rest;

    // White space written as escapes, so that a test's name stays one line.
    friend std::ostream& operator<<(std::ostream& out, const Case& c)
    {
        return out << '"' << escaped(c.format) << "\" on \"" << escaped(c.text) << '"';
    }

    static std::string escaped(const std::string& text)
    {
        std::string out;
        for (const char ch : text) {
            out += ch == '\t' ? "\\t" : ch == '\n' ? "\\n" : std::string(1, ch);
        }
        return out;
    }
};

class DateFromStreamFormats : public testing::TestWithParam<Case> {};

// On char and wchar_t streams alike, whether the stream buffer holds the
// whole text or a character at a time: the date read, or failbit and the
// date as it was; the same state, and the same text left.
TEST_P(DateFromStreamFormats, ReadsWhatTheFormatSays)
{
    const Case c = GetParam();
    const Data before(15, 6, 2000);
    const auto good = std::ios_base::goodbit;
    const std::array<std::pair<const char*, Outcome>, 4> reads = {
        {{"char stream", readAs<char>(c.format, c.text, before)},
         {"wchar_t stream", readAs<wchar_t>(c.format, c.text, before)},
         {"char stream, a character at a time",
          readAs<char>(c.format, c.text, before, good, Held::kByCharacter)},
         {"wchar_t stream, a character at a time",
          readAs<wchar_t>(c.format, c.text, before, good, Held::kByCharacter)}}};
    for (const auto& [stream, r] : reads) {
        SCOPED_TRACE(stream);
        EXPECT_EQ(r.date, c.date.value_or(before));
        EXPECT_EQ((r.state & std::ios_base::failbit) != 0, !c.date.has_value());
        EXPECT_EQ(r.state, reads[0].second.state);
        EXPECT_EQ(r.rest, c.rest);
    }
}

const Data kChristmas(25, 12, 2026);

INSTANTIATE_TEST_SUITE_P(
    Layouts, DateFromStreamFormats,
    testing::Values(
        Case{"%d.%m.%Y", "25.12.2026", kChristmas, ""},
        Case{"%d.%m.%Y", "25.12.2026 rest", kChristmas, " rest"},
        Case{"%d.%m.%Y", "-05.13.-0001", Data(-5, 13, -1), ""},
        Case{"%d.%m.%Y", "01.01.10000", Data(1, 1, 10000), ""},
        Case{"%d.%m.%Y", "001.01.2026", std::nullopt, ".01.2026"},
        Case{"%F", "2026-12-25", kChristmas, ""}, Case{"%Y%m%d", "20261225.", kChristmas, "."},
        Case{"%Y%m%d", "202612250", Data(50, 22, 20261), ""},
        Case{"%Y-%m-%d0", "2026-12-250", std::nullopt, ""},
        Case{"%Y-%m-%d%%", "2026-12-25%", kChristmas, ""},
        Case{"%Y.%m.%d.%Y", "2026.12.25.2026.", std::nullopt, "2026."},
        Case{"%m%d", "1225.", std::nullopt, "."},
        // Long formats: 31 characters, and 32.
        Case{"%d.%m.%Y|abcdefghijklmnopqrstuv", "25.12.2026|abcdefghijklmnopqrstuv", kChristmas,
             ""},
        Case{"%d.%m.%Y|abcdefghijklmnopqrstuvw", "25.12.2026|abcdefghijklmnopqrstuvw", kChristmas,
             ""},
        Case{"%F", "2026-12-25", kChristmas, ""}, Case{"%m/%d/%Y", "12/25/2026", kChristmas, ""},
        Case{"%%%Y%%%m%%%d", "%2026%12%25", kChristmas, ""},
        Case{"%e %m %Y", " 5 01 2026", Data(5, 1, 2026), ""},
        Case{"%e %m %Y", "25 12 2026", kChristmas, ""},
        Case{"%C%y-%m-%d", "2026-12-25", kChristmas, ""},
        Case{"%d.%m.%Y", "-2147483648.-2147483648.-2147483648", Data(kMin, kMin, kMin), ""},
        Case{"%Y\t%m\t%d", "2026 12\n25", kChristmas, ""},
        Case{"%C %y %m %d", "-1 01 12 25", Data(25, 12, -1), ""},
        Case{"%C %y %m %d", "-2 99 12 25", Data(25, 12, -199), ""},
        Case{"%C %y %m %d", "-1 00 12 25", Data(25, 12, -100), ""},
        // Conversions side by side split a run of digits: the last take
        // their digits, the first the rest.
        Case{"%Y%m%d", "20261225", kChristmas, ""},
        Case{"%Y%m%d", "120261225x", Data(25, 12, 12026), "x"},
        Case{"%Y%m%d", "-00011225", Data(25, 12, -1), ""},
        Case{"%d%m%Y", "25122026", kChristmas, ""},
        Case{"%y%C-%m-%d", "2620-12-25", kChristmas, ""},
        Case{"%Y%m%e", "20261225", kChristmas, ""},
        Case{"%Y%e%m", "20261012", Data(10, 12, 2026), ""},
        Case{"%C%y%m%d", "20261225", kChristmas, ""},
        Case{"%C%y%m%d", "-1011225", Data(25, 12, -1), ""},
        Case{"%C%y%m%d", "21474836471225", Data(25, 12, kMax), ""},
        Case{"%y%C%m%d", "26-201225", Data(25, 12, -1926), ""},
        // A run may stop at the '-' or the space with which a later
        // conversion's text begins, where its first field has its digits.
        Case{"%m%e%Y", "12 52026", Data(5, 12, 2026), ""},
        Case{"%Y%m%e", "202612 5", Data(5, 12, 2026), ""},
        Case{"%Y%e%m", "2026 512", Data(5, 12, 2026), ""},
        Case{"%Y%m%e", "202612-5", Data(-5, 12, 2026), ""},
        Case{"%Y%m%d", "2026-0522", Data(22, -5, 2026), ""},
        Case{"%Y%m%d", "202612-05", Data(-5, 12, 2026), ""},
        Case{"%Y%m%d", "-0005-0322", Data(22, -3, -5), ""},
        Case{"%d%m%Y", "25-122026", Data(25, -12, 2026), ""},
        Case{"%d%m%Y", "2512-0005", Data(25, 12, -5), ""},
        Case{"%y%C-%m-%d", "01-1-12-25", Data(25, 12, -1), ""},
        Case{"%Y%m%d", "202612-05x", Data(-5, 12, 2026), "x"},
        Case{"%C%m%d%y", "123412-0526", Data(-5, 12, 123426), ""},
        // %e's space, taken by the format's space before it.
        Case{"%m %e %Y", "12  5 2026", Data(5, 12, 2026), ""},
        Case{"%m %e %Y", "12 15 2026", Data(15, 12, 2026), ""},
        Case{"%m %Oe %Y", "12  5 2026", Data(5, 12, 2026), ""},
        // White space: a space in the format takes any, none included; %n
        // one character of it, %t one or none; nothing before the date.
        Case{"%Y %m %d", "2026 \t\n12  25", kChristmas, ""},
        Case{"%Y %m %d", "20261225", std::nullopt, ""},
        Case{"%Y %m%n%d", "2026-12 25", Data(25, -12, 2026), ""},
        Case{"%Y-%m%n%d", "2026-12\n25", kChristmas, ""},
        Case{"%Y-%m%n%d", "2026-1225", std::nullopt, ""},
        Case{"%F%n", "2026-12-25", std::nullopt, ""},
        Case{"%F%n", "2026-12-25x", std::nullopt, "x"},
        Case{"%Y-%m%t%d", "2026-12\t25", kChristmas, ""},
        Case{"%Y-%m%t-%d", "2026-12-25", kChristmas, ""},
        Case{"%F", " 2026-12-25", std::nullopt, " 2026-12-25"},
        Case{" %F", "  2026-12-25", kChristmas, ""},
        // Not what the formatter writes: refused where the text stops
        // matching, never inside a run of digits.
        Case{"%d.%m.%Y", "6.1.2026", std::nullopt, ".1.2026"},
        Case{"%d.%m.%Y", "25.12.26", std::nullopt, ""},
        Case{"%d.%m.%Y", "25.12.02026", std::nullopt, ""},
        Case{"%d.%m.%Y", "-00.12.2026", std::nullopt, ".12.2026"},
        Case{"%d.%m.%Y", "25-12-2026", std::nullopt, "-12-2026"},
        Case{"%d.%m.%Y", "25.12.", std::nullopt, ""},
        Case{"%d.%m.%Y", "25.12.2147483648", std::nullopt, ""},
        Case{"%d.%m.%Y", "-2147483649.12.2026", std::nullopt, ".12.2026"},
        Case{"%Y\t%m\t%d", "20261225", std::nullopt, ""},
        // %y is never negative, so a '-' cannot begin a run that it leads.
        Case{"%y%C%m%d", "-26201225", std::nullopt, "-26201225"},
        Case{"%d.%m.%Y", "25.12.99999999999999999999x", std::nullopt, "x"},
        Case{"%e %m %Y", "5 01 2026", std::nullopt, " 01 2026"},
        Case{"%e %m %Y", "05 01 2026", std::nullopt, " 01 2026"},
        Case{"%e %m %Y", " 25 12 2026", std::nullopt, " 12 2026"},
        Case{"%C %y %m %d", "20 126 12 25", std::nullopt, " 12 25"},
        Case{"%C %y %m %d", "-01 01 12 25", std::nullopt, " 01 12 25"},
        Case{"%C%y-%m-%d", "0005-12-25", Data(25, 12, 5), ""},
        Case{"%C%y-%m-%d", "2147483647-01-01", Data(1, 1, 2147483647), ""},
        Case{"%C%y-%m-%d", "2147483648-01-01", std::nullopt, ""},
        Case{"%Y%m%d", "2026125", std::nullopt, ""}, Case{"%Y%m%d", "12-25", std::nullopt, "-25"},
        // %e writes a day below 10 after a space, so side by side it takes
        // 10 to 31 only.
        Case{"%Y%m%e", "20261205", std::nullopt, ""},
        // Nor does a run stop early where its first field would be short of
        // its digits, or at a character that no later conversion begins.
        Case{"%Y%m%d", "202-0522", std::nullopt, "-0522"},
        Case{"%Y%m%e", "2026 512", std::nullopt, " 512"},
        Case{"%m%e%Y", "12 152026", std::nullopt, ""},
        Case{"%m%d%Y", "12 52026", std::nullopt, " 52026"},
        Case{"%m%y%C%d", "12-0520", std::nullopt, "-0520"},
        // Only the format's space right before it takes %e's: not %n, nor a
        // space before a character.
        Case{"%m%n%e %Y", "12\n5 2026", std::nullopt, " 2026"},
        Case{"%m %%%e %Y", "12 %5 2026", std::nullopt, " 2026"},
        Case{"%C%y-%m-%d", "12345678901234567890-12-25", std::nullopt, "-12-25"},
        // Formats that do not name the whole date, or name what it has not:
        // refused where that shows, at the end or at the conversion.
        Case{"%d.%m", "25.12", std::nullopt, ""}, Case{"%y-%m-%d", "26-12-25", std::nullopt, ""},
        Case{"%C-%m-%d", "20-12-25", std::nullopt, ""},
        Case{"%Y %C%y-%m-%d", "2026 2026-12-25", std::nullopt, "2026-12-25"},
        Case{"%C%y %Y-%m-%d", "2026 2026-12-25", std::nullopt, "2026-12-25"},
        Case{"%F %d", "2026-12-25 25", std::nullopt, "25"},
        Case{"%m %F", "12 2026-12-25", std::nullopt, "2026-12-25"},
        Case{"%Y %F", "2026 2026-12-25", std::nullopt, "2026-12-25"},
        Case{"%C %Y-%m-%d", "20 2026-12-25", std::nullopt, "2026-12-25"},
        Case{"%Y%q", "2026x", std::nullopt, "x"},
        Case{"%d %F", "25 2026-12-25", std::nullopt, "2026-12-25"},
        Case{"%Y%m%d%e", "2026122525", std::nullopt, "2026122525"},
        Case{"%H %F", "1 2026-12-25", std::nullopt, "1 2026-12-25"},
        Case{"%F%", "2026-12-25%", std::nullopt, "%"}));

const Data kSolstice(22, 12, 2026); // a Tuesday, day 356, ISO 2026-W52-2

// The calendar's conversions in the C locale: names whole or abbreviated
// in any case, weekdays checked against the date, the day of the year with
// its year, and ISO 8601's week dates.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DateFromStreamFormats,
    testing::Values(
        Case{"%A, %d %B %Y", "Tuesday, 22 December 2026", kSolstice, ""},
        Case{"%a %b %d %Y", "tUE dec 22 2026", kSolstice, ""},
        Case{"%d %B %Y", "22 Dec 2026", kSolstice, ""},
        Case{"%d %b %Y", "22 December 2026", kSolstice, ""},
        Case{"%d %h %Y", "22 DECEMBER 2026x", kSolstice, "x"},
        Case{"%B%d%Y", "May222026", Data(22, 5, 2026), ""},
        Case{"%e %b %Y", " 5 Jan 2026", Data(5, 1, 2026), ""},
        // A name's beginning is no name, nor is one named twice.
        Case{"%d %B %Y", "22 Decem 2026", std::nullopt, " 2026"},
        Case{"%b %Y", "Ma 2026", std::nullopt, " 2026"},
        Case{"%d %m %B %Y", "22 12 December 2026", std::nullopt, "December 2026"},
        // Weekdays, which must be the date's.
        Case{"%A %F", "Monday 2026-12-22", std::nullopt, ""},
        Case{"%u %F", "2 2026-12-22", kSolstice, ""},
        // Every field that names no other's, side by side.
        Case{"%C%y%m%d%u", "202612222", kSolstice, ""},
        Case{"%C%y%m%d%u%V%G", "202612222522026", std::nullopt, ""},
        Case{"%u %F", "7 2026-12-22", std::nullopt, ""},
        Case{"%u %F", "0 2026-12-22", std::nullopt, ""},
        Case{"%u %F", "8 2026-12-22", std::nullopt, " 2026-12-22"},
        Case{"%w %F", "2 2026-12-22", kSolstice, ""},
        Case{"%w %F", "0 2026-12-27", Data(27, 12, 2026), ""},
        Case{"%F %a", "2026-02-30 Mon", std::nullopt, ""},
        // Read with a name, a date is a calendar date.
        Case{"%d %b %Y", "30 Feb 2026", std::nullopt, ""},
        Case{"%d %m %Y", "30 02 2026", Data(30, 2, 2026), ""},
        Case{"%F %a %u", "2026-12-22 Tue 2", std::nullopt, "2"},
        // The day of the year.
        Case{"%Y-%j", "2026-356", kSolstice, ""}, Case{"%Y-%j", "2024-366", Data(31, 12, 2024), ""},
        Case{"%Y-%j", "2026-366", std::nullopt, ""}, Case{"%Y-%j", "2026-000", std::nullopt, ""},
        Case{"%Y-%j", "2026-1x", std::nullopt, "x"},
        Case{"%m %j %Y", "12 356 2026", std::nullopt, "356 2026"},
        // ISO 8601's week dates, whose weeks may start in the year before
        // and end in the year after.
        Case{"%G-W%V-%u", "2026-W52-2", kSolstice, ""},
        Case{"%G-W%V-%u", "2026-W53-5", Data(1, 1, 2027), ""},
        Case{"%G-W%V-%u", "2025-W01-1", Data(30, 12, 2024), ""},
        Case{"%G-W%V-%a", "2026-W52-Tue", kSolstice, ""},
        Case{"%G-W%V-%u", "2025-W53-1", std::nullopt, ""},
        Case{"%G-W%V-%u", "2026-W00-1", std::nullopt, ""},
        // A field side by side takes no more than it has: %w is 0-6.
        Case{"%G-W%V%w", "2026-W522", kSolstice, ""},
        Case{"%G-W%V%w", "2026-W528", std::nullopt, ""},
        Case{"%G-W%V", "2026-W52", std::nullopt, ""},
        Case{"%Y %G-W%V-%u", "2026 2026-W52-2", std::nullopt, ""},
        // %D and %x are %m/%d/%y in the C locale, which name no century.
        Case{"%D", "12/22/26", std::nullopt, ""}, Case{"%C %D", "20 12/22/26", kSolstice, ""},
        Case{"%C %x", "20 12/22/26", kSolstice, ""}, Case{"%C %Ex", "20 12/22/26", kSolstice, ""},
        Case{"%Od.%Om.%EY", "22.12.2026", kSolstice, ""},
        Case{"%Ed.%m.%Y", "22.12.2026", std::nullopt, "22.12.2026"},
        // The C library's date layouts have %-d and %OC; a format takes
        // neither, as the formatters do not.
        Case{"%-d.%m.%Y", "22.12.2026", std::nullopt, "22.12.2026"},
        Case{"%OC%y-%m-%d", "2026-12-22", std::nullopt, "2026-12-22"}));

// A Sprawdka takes what its setters take whole, and refuses the rest after
// reading it, whatever it held.
TEST(SprawdkaFromStream, TakesOnlyWhatItsSettersTake)
{
    for (const Sprawdka& before : {Sprawdka(15, 6, 2000), Sprawdka(0, 13, -5)}) {
        SCOPED_TRACE(testing::Message() << "starting from " << Data(before));
        for (const char* text : {"32.12.2026", "25.13.2026", "25.12.10000", "25.12.0000"}) {
            const Outcome r = readAs<char>("%d.%m.%Y", text, before);
            EXPECT_EQ(r.date, before) << text;
            EXPECT_TRUE(r.state & std::ios_base::failbit) << text;
            EXPECT_EQ(r.rest, "") << text;
        }
        EXPECT_EQ(readAs<char>("%d.%m.%Y", "31.02.9999", before).date, Data(31, 2, 9999));
    }
}

// Each read follows its own format, whatever formats were read before it,
// even one read from the same array before it changed.
TEST(DateFromStream, ReadsEachFormatAsItIsNow)
{
    const std::string text = "01.02.2003 04";
    std::array<char, 12> format = {"%d.%m.%Y"};
    const auto read = [&](const char* with) {
        return readAs<char>(with, text, Data(15, 6, 2000)).date;
    };
    EXPECT_EQ(read(format.data()), Data(1, 2, 2003));
    format = {"%m.%d.%Y"};
    EXPECT_EQ(read(format.data()), Data(2, 1, 2003));
    format = {"%m.%d.%Y%"};
    EXPECT_EQ(read(format.data()), Data(15, 6, 2000));
    format = {"%m.%d.%Y"};
    EXPECT_EQ(read(format.data()), Data(2, 1, 2003));
    EXPECT_EQ(read("%m.%d.%Y %d"), Data(15, 6, 2000));
    EXPECT_EQ(read("%d.%m.%Y"), Data(1, 2, 2003));
    EXPECT_EQ(read("%d.%m.%y"), Data(15, 6, 2000));
}

// A stream buffer over a text whose sgetn first reads a date from another
// stream with another format, as a buffer that reads dates itself may.
class ReadingBuffer : public std::stringbuf {
public:
    explicit ReadingBuffer(const std::string& text) : std::stringbuf(text) {}

protected:
    std::streamsize xsgetn(char* out, std::streamsize count) override
    {
        std::istringstream other("12.01.2003 ");
        Data d;
        from_stream(other, "%m.%d.%Y", d);
        return std::stringbuf::xsgetn(out, count);
    }
};

TEST(DateFromStream, ReadsByItsFormatWhereTheBufferReadsWithAnother)
{
    ReadingBuffer buffer("01.02.2003 ");
    std::istream in(&buffer);
    Data d;
    from_stream(in, "%d.%m.%Y", d);
    EXPECT_EQ(d, Data(1, 2, 2003));
    EXPECT_EQ(restOf(in), " ");
}

// A letter beyond ASCII names no conversion, whatever ASCII letter its low
// bits spell: the format is refused there, before anything is read.
template <class CharT> void expectRefusedLetter(CharT letter)
{
    std::basic_istringstream<CharT> in(widen<CharT>("2026-12-25"));
    const std::basic_string<CharT> format = {CharT('%'), letter, CharT('%'), CharT('F')};
    Data d(15, 6, 2000);
    from_stream(in, format.c_str(), d);
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(d, Data(15, 6, 2000));
    EXPECT_EQ(restOf(in), "2026-12-25");
}

TEST(DateFromStream, RefusesLettersBeyondAscii)
{
    constexpr int kFirstBeyondAscii = 0x80;
    constexpr int kLastByte = 0xFF;
    for (int code = kFirstBeyondAscii; code <= kLastByte; ++code) {
        SCOPED_TRACE(testing::Message() << "char letter 0x" << std::hex << code);
        expectRefusedLetter(static_cast<char>(code));
    }
    for (const int code : {kFirstBeyondAscii, 0x100 + 'Y', 0xFF00 + 'd'}) {
        SCOPED_TRACE(testing::Message() << "wchar_t letter 0x" << std::hex << code);
        expectRefusedLetter(static_cast<wchar_t>(code));
    }
}

// The exception mask changes only whether from_stream throws: the state,
// the date and the text left are those seen without it.
TEST(DateFromStream, MaskChangesNothingButWhetherItThrows)
{
    for (const auto& [format, text] :
         std::array<std::pair<const char*, const char*>, 4>{{{"%d.%m.%Y", "25.12.2026"},
                                                             {"%d.%m.%Y", "25.12."},
                                                             {"%d.%m.%Y", "6.1.2026"},
                                                             {"%d.%m", "25.12"}}}) {
        const Outcome plain = readAs<char>(format, text, Data(15, 6, 2000));
        for (const std::ios_base::iostate mask :
             {std::ios_base::failbit, std::ios_base::eofbit, std::ios_base::badbit}) {
            SCOPED_TRACE(testing::Message() << format << " on \"" << text << "\", mask " << mask);
            const Outcome masked = readAs<char>(format, text, Data(15, 6, 2000), mask);
            EXPECT_EQ(masked.date, plain.date);
            EXPECT_EQ(masked.state, plain.state);
            EXPECT_EQ(masked.rest, plain.rest);
            EXPECT_EQ(masked.threw, (plain.state & mask) != 0);
        }
    }
}

// A stream that has failed is left as it is: nothing read, the date kept.
TEST(DateFromStream, ReadsNothingFromAFailedStream)
{
    std::istringstream in("2026-12-25");
    in.setstate(std::ios_base::failbit);
    Data d(15, 6, 2000);
    from_stream(in, "%F", d);
    EXPECT_EQ(d, Data(15, 6, 2000));
    EXPECT_EQ(in.rdstate(), std::ios_base::failbit);
    EXPECT_EQ(restOf(in), "2026-12-25");
}

// The classic table of character classes, with '_' a space too.
class UnderscoreIsSpace : public std::ctype<char> {
public:
    UnderscoreIsSpace() : std::ctype<char>(table()) {}

private:
    static const mask* table()
    {
        static const std::array<mask, table_size> kTable = [] {
            std::array<mask, table_size> t{};
            std::copy(classic_table(), classic_table() + table_size, t.begin());
            t[static_cast<unsigned char>('_')] |= space;
            return t;
        }();
        return kTable.data();
    }
};

// The format's spaces, %n and %t take what the stream's locale calls white
// space, whatever the global locale says.
TEST(DateFromStream, WhiteSpaceIsWhatTheStreamsLocaleSays)
{
    const std::locale underscores(std::locale::classic(), new UnderscoreIsSpace);
    const auto read = [](const std::locale& streams, const char* format) {
        std::istringstream in("2026_12_25");
        in.imbue(streams);
        Data d(15, 6, 2000);
        from_stream(in, format, d);
        return d;
    };
    for (const char* format : {"%Y %m %d", "%Y%n%m%t%d"}) {
        EXPECT_EQ(read(underscores, format), kChristmas) << format;
        const std::locale global = std::locale::global(underscores);
        const Data classic = read(std::locale::classic(), format);
        std::locale::global(global);
        EXPECT_EQ(classic, Data(15, 6, 2000)) << format << " with '_' a space globally";
    }
}

// At the end of the text: eofbit, with failbit when the date was cut short.
TEST(DateFromStream, EndOfTextSetsEofbit)
{
    EXPECT_EQ(readAs<char>("%d.%m.%Y", "25.12.2026", Data()).state, std::ios_base::eofbit);
    EXPECT_EQ(readAs<char>("%d.%m.%Y", "25.12", Data()).state,
              std::ios_base::eofbit | std::ios_base::failbit);
    EXPECT_EQ(readAs<char>("%d.%m.%Y", "25.12.2026.", Data()).state, std::ios_base::goodbit);
}

// A stream buffer over a text that notes whether it was asked for a
// character past the text's end: as a terminal is, which would wait for the
// next line.
template <class CharT> class EndWatchingBuffer : public std::basic_streambuf<CharT> {
public:
    explicit EndWatchingBuffer(const std::string& text) : text_(widen<CharT>(text))
    {
        this->setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

    [[nodiscard]] bool askedPastTheEnd() const
    {
        return asked_;
    }

protected:
    typename std::basic_streambuf<CharT>::int_type underflow() override
    {
        asked_ = true;
        return std::basic_streambuf<CharT>::traits_type::eof();
    }

private:
    std::basic_string<CharT> text_;
    bool asked_ = false;
};

// A read that ends at a character of the format, not a field or a space,
// asks for nothing past it and sets no eofbit; one that ends at a field or
// a space looks past its text, as >> for an int does.
struct EndCase {
    const char* format;
    const char* text;
    bool looksPast;
};

constexpr std::array<EndCase, 6> kEndCases = {{
    {"%F%n", "2026-12-22\n", false},
    {"%F.", "2026-12-22.", false},
    {"%F%t", "2026-12-22\t", false},
    {"%d.%m.%Y%%", "22.12.2026%", false},
    {"%F", "2026-12-22", true},
    {"%F ", "2026-12-22 ", true},
}};

template <class CharT> void expectReadEndsAsItsFormat(const EndCase& c)
{
    EndWatchingBuffer<CharT> buffer(c.text);
    std::basic_istream<CharT> in(&buffer);
    Data d;
    from_stream(in, widen<CharT>(c.format).c_str(), d);
    EXPECT_EQ(d, Data(22, 12, 2026));
    EXPECT_EQ(buffer.askedPastTheEnd(), c.looksPast);
    EXPECT_EQ(in.rdstate(), c.looksPast ? std::ios_base::eofbit : std::ios_base::goodbit);
}

TEST(DateFromStream, AsksForNothingPastTheFormatsLastCharacter)
{
    for (const EndCase& c : kEndCases) {
        SCOPED_TRACE(testing::Message()
                     << '"' << c.format << "\" on " << testing::PrintToString(c.text));
        expectReadEndsAsItsFormat<char>(c);
        expectReadEndsAsItsFormat<wchar_t>(c);
    }
}

} // namespace
