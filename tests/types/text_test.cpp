// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <array>
#include <charconv>
#include <cstdint>
#include <iomanip>
#include <ios>
#include <iterator>
#include <ostream>
#include <sstream>
#include <stdexcept>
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

template <class CharT> std::basic_string<CharT> textOf(const Data& d)
{
    std::basic_ostringstream<CharT> out;
    out << d;
    return out.str();
}

// What reading a text did: whether it read, the date after it, the stream's
// state, and the text left unread.
struct Read {
    bool read;
    Data date;
    std::ios_base::iostate state;
    std::string rest;
};

// A stream buffer that holds one character of its text at a time, as a
// terminal's may: no read finds a date's whole text in it at once.
template <class CharT> class TrickleBuffer : public std::basic_streambuf<CharT> {
public:
    explicit TrickleBuffer(std::basic_string<CharT> text) : text_(std::move(text)) {}

protected:
    using typename std::basic_streambuf<CharT>::int_type;
    using typename std::basic_streambuf<CharT>::traits_type;

    int_type underflow() override
    {
        if (this->gptr() != this->egptr()) {
            return traits_type::to_int_type(*this->gptr());
        }
        if (next_ == text_.size()) {
            return traits_type::eof();
        }
        CharT* const at = text_.data() + next_++;
        this->setg(at, at, at + 1);
        return traits_type::to_int_type(*at);
    }

private:
    std::basic_string<CharT> text_;
    std::size_t next_ = 0;
};

// How a stream buffer holds the text read: whole, as a string's does, or
// a character at a time.
enum class Held { kWhole, kTrickled };

// Reads text into a T that held before, on a CharT stream with the given
// flags and exception mask; an exception the mask asks for is caught.
template <class CharT, class T>
Read readText(const std::string& text, const T& before,
              std::ios_base::fmtflags flags = std::ios_base::skipws,
              std::ios_base::iostate mask = std::ios_base::goodbit, Held held = Held::kWhole)
{
    std::basic_stringbuf<CharT> whole(widen<CharT>(text));
    TrickleBuffer<CharT> trickled(widen<CharT>(text));
    std::basic_istream<CharT> in(
        held == Held::kWhole ? static_cast<std::basic_streambuf<CharT>*>(&whole) : &trickled);
    in.flags(flags);
    in.exceptions(mask);
    T date = before;
    bool read = false;
    try {
        read = static_cast<bool>(in >> date);
    } catch (const std::ios_base::failure&) {
    }
    const std::ios_base::iostate state = in.rdstate();
    return {read, date, state, restOf(in)};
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

class DateTextRoundTrip : public testing::TestWithParam<Printed> {};

// Each date prints as its text, on char and wchar_t streams and with
// to_chars, and the text reads back as the same date, to its end, from the
// streams and with from_chars.
TEST_P(DateTextRoundTrip, PrintsAndReadsBack)
{
    const Printed c = GetParam();
    EXPECT_EQ(textOf<char>(c.date), c.text);
    EXPECT_EQ(textOf<wchar_t>(c.date), widen<wchar_t>(c.text));
    std::array<char, 40> buffer{};
    const std::to_chars_result written =
        to_chars(buffer.data(), buffer.data() + buffer.size(), c.date);
    EXPECT_EQ(std::string(buffer.data(), written.ptr), c.text) << "to_chars";
    Data fromChars(9, 9, 9);
    const std::from_chars_result read =
        from_chars(c.text.data(), c.text.data() + c.text.size(), fromChars);
    EXPECT_EQ(read.ptr, c.text.data() + c.text.size()) << "from_chars";
    EXPECT_EQ(fromChars, c.date) << "from_chars";

    // Alone, the text ends the input; before a space, it does not.
    const std::string spaced = c.text + " ";
    const std::ios_base::fmtflags skipws = std::ios_base::skipws;
    const std::ios_base::iostate none = std::ios_base::goodbit;
    struct Case {
        const char* what = "";
        Read read;
        std::ios_base::iostate state = std::ios_base::goodbit;
    };
    const std::array<Case, 6> reads = {{
        {"char stream", readText<char>(c.text, Data(9, 9, 9)), std::ios_base::eofbit},
        {"wchar_t stream", readText<wchar_t>(c.text, Data(9, 9, 9)), std::ios_base::eofbit},
        {"char stream, a space after", readText<char>(spaced, Data(9, 9, 9)), none},
        {"wchar_t stream, a space after", readText<wchar_t>(spaced, Data(9, 9, 9)), none},
        {"char stream, a character at a time, a space after",
         readText<char>(spaced, Data(9, 9, 9), skipws, none, Held::kTrickled), none},
        {"wchar_t stream, a character at a time",
         readText<wchar_t>(c.text, Data(9, 9, 9), skipws, none, Held::kTrickled),
         std::ios_base::eofbit},
    }};
    for (const Case& r : reads) {
        SCOPED_TRACE(r.what);
        EXPECT_TRUE(r.read.read);
        EXPECT_EQ(r.read.date, c.date);
        EXPECT_EQ(r.read.state, r.state);
        EXPECT_EQ(r.read.rest, r.state == none ? " " : "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateTextRoundTrip,
    testing::Values(Printed{Data(22, 12, 2026), "2026-12-22"}, Printed{Data(1, 2, 3), "0003-02-01"},
                    Printed{Data(0, 0, 0), "0000-00-00"}, Printed{Data(99, 99, 9999), "9999-99-99"},
                    Printed{Data(22, 100, 2026), "2026-100-22"},
                    Printed{Data(100, 12, 2026), "2026-12-100"},
                    Printed{Data(100, 13, -5), "-0005-13-100"},
                    Printed{Data(1, 1, 10000), "10000-01-01"},
                    Printed{Data(-1, -12, 2026), "2026--12--01"},
                    Printed{Data(-10, -100, -1000), "-1000--100--10"},
                    Printed{Data(kMin, kMin, kMin), "-2147483648--2147483648--2147483648"},
                    Printed{Data(kMax, kMax, kMax), "2147483647-2147483647-2147483647"}));

TEST(DateText, SprawdkaPrintsAsData)
{
    EXPECT_EQ(textOf<char>(Sprawdka(1, 13, -1)), "-0001-13-01");
}

// The stream's width and fill pad the whole text, as for a string.
TEST(DateText, WidthPadsTheWholeText)
{
    std::ostringstream out;
    out << std::setw(12) << std::setfill('*') << Data(22, 12, 2026) << '|' << Data(1, 1, 1);
    EXPECT_EQ(out.str(), "**2026-12-22|0001-01-01");

    std::wostringstream wide;
    wide << std::left << std::setw(11) << std::setfill(L'.') << Data(22, 12, 2026) << L'|';
    EXPECT_EQ(wide.str(), L"2026-12-22.|");

    // A width the text fills pads nothing, and is spent as any other.
    std::ostringstream narrow;
    narrow << std::setfill('*') << std::setw(4) << Data(22, 12, 2026) << 7;
    EXPECT_EQ(narrow.str(), "2026-12-227");
}

// A negative width pads nothing, as for a string, and is spent.
TEST(DateText, NegativeWidthPadsNothing)
{
    std::ostringstream out;
    out << std::setfill('*');
    out.width(-12);
    out << Data(22, 12, 2026);
    EXPECT_EQ(out.str(), "2026-12-22");
    EXPECT_EQ(out.width(), 0);
}

TEST(DateText, ReadsAfterWhiteSpaceAndStopsAfterTheDay)
{
    std::istringstream in("  2026-12-22\n0001-01-05:x");
    Data first;
    Data second;
    EXPECT_TRUE(in >> first >> second);
    EXPECT_EQ(first, Data(22, 12, 2026));
    EXPECT_EQ(second, Data(5, 1, 1));
    EXPECT_EQ(in.get(), ':');
}

// A text that is no date's, and what is left of it after the refusal: a
// run of digits is taken whole, as an int's extractor takes it, and the
// first character that no date's text has there stays.
struct Refused {
    std::string text;
    std::string rest;

    friend std::ostream& operator<<(std::ostream& out, const Refused& c)
    {
        return out << '"' << c.text << '"';
    }
};

class BadText : public testing::TestWithParam<Refused> {};

// Refused into a Data, into a Sprawdka in range and one out of range, on
// char and wchar_t streams alike: failbit, the date as it was, the same
// text left.
TEST_P(BadText, FailsAndLeavesTheDateAsItWas)
{
    const Refused c = GetParam();
    const Sprawdka outOfRange(0, 13, -5);
    struct Case {
        const char* what = "";
        Read read;
        Data before;
    };
    const std::array<Case, 6> reads = {
        {{"Data, char stream", readText<char>(c.text, Data(15, 6, 2000)), Data(15, 6, 2000)},
         {"Data, wchar_t stream", readText<wchar_t>(c.text, Data(15, 6, 2000)), Data(15, 6, 2000)},
         {"Data, char stream, a character at a time",
          readText<char>(c.text, Data(15, 6, 2000), std::ios_base::skipws, std::ios_base::goodbit,
                         Held::kTrickled),
          Data(15, 6, 2000)},
         {"Data, wchar_t stream, a character at a time",
          readText<wchar_t>(c.text, Data(15, 6, 2000), std::ios_base::skipws,
                            std::ios_base::goodbit, Held::kTrickled),
          Data(15, 6, 2000)},
         {"Sprawdka 2000-06-15, char stream", readText<char>(c.text, Sprawdka(15, 6, 2000)),
          Data(15, 6, 2000)},
         {"Sprawdka -0005-13-00, char stream", readText<char>(c.text, outOfRange), outOfRange}}};
    for (const Case& r : reads) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(r.read.read);
        EXPECT_TRUE(r.read.state & std::ios_base::failbit);
        EXPECT_EQ(r.read.rest, c.rest);
        EXPECT_EQ(r.read.date, r.before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadText,
    testing::Values(Refused{"", ""}, Refused{"   ", ""}, Refused{"2026", ""},
                    Refused{"2026-12", ""}, Refused{"2026-12-", ""},
                    Refused{"2026/12/22", "/12/22"}, Refused{"2026-12/22", "/22"},
                    Refused{"2026 -12-22", " -12-22"}, Refused{"2026-+12-22", "+12-22"},
                    Refused{"+2026-12-22", "+2026-12-22"}, Refused{"x2026-12-22", "x2026-12-22"},
                    Refused{"2026-1x-22", "x-22"}, Refused{"2026-12-x", "x"}, Refused{"-", ""},
                    // Of the shape's length, and longer, with a character amiss.
                    Refused{"2026-12-2x ", "x "}, Refused{"2026x12-22 ", "x12-22 "},
                    Refused{"2026-12x22 ", "x22 "}, Refused{"x026-12-22 ", "x026-12-22 "},
                    Refused{"2026-12-22999999999 ", " "},
                    // The characters on either side of the digits.
                    Refused{"2026-1:-22", ":-22"}, Refused{"2026-1/-22", "/-22"},
                    Refused{"-x", "x"}, Refused{"2026---12-22", "-12-22"},
                    // Not the one text of the date they would name.
                    Refused{"2026-2-3", "-3"}, Refused{"26-02-03", "-02-03"},
                    Refused{"02026-02-03", "-02-03"}, Refused{"00002026-01-01", "-01-01"},
                    Refused{"2026-02-031", ""}, Refused{"2026-012-01", "-01"},
                    Refused{"-0-0-0", "-0-0"}, Refused{"-0000-01-01", "-01-01"},
                    Refused{"2026--00-01", "-01"}, Refused{"2026-01--00", ""},
                    Refused{"-02026-01-01", "-01-01"},
                    // Numbers no int32_t holds, however many digits, wrapping or not.
                    Refused{"2147483648-01-01", "-01-01"}, Refused{"2026-01--2147483649", ""},
                    Refused{"30000000001-01-01", "-01-01"}, Refused{"4294967297-01-01", "-01-01"},
                    Refused{"18446744073709551617-01-01", "-01-01"},
                    Refused{"99999999999999999999-01-01", "-01-01"}));

// A Sprawdka takes what its setters would take, in all three fields, and
// refuses the rest whole, whatever it held; day 31 stands in any month, as
// with the setter.
struct CheckedText {
    std::string text;
    bool accepted;

    friend std::ostream& operator<<(std::ostream& out, const CheckedText& c)
    {
        return out << c.text;
    }
};

class SprawdkaTextRanges : public testing::TestWithParam<CheckedText> {};

TEST_P(SprawdkaTextRanges, TakesOnlyWhatItsSettersTake)
{
    const CheckedText c = GetParam();
    const Read asData = readText<char>(c.text, Data());
    ASSERT_TRUE(asData.read);
    for (const Sprawdka& before : {Sprawdka(15, 6, 2000), Sprawdka(0, 13, -5)}) {
        SCOPED_TRACE(testing::Message() << "starting from " << Data(before));
        const Read r = readText<char>(c.text, before);
        EXPECT_EQ(r.read, c.accepted);
        EXPECT_EQ(r.date, c.accepted ? asData.date : before);
        EXPECT_EQ(r.rest, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SprawdkaTextRanges,
    testing::Values(CheckedText{"0001-01-01", true}, CheckedText{"9999-12-31", true},
                    CheckedText{"2026-02-31", true}, CheckedText{"0000-06-15", false},
                    CheckedText{"10000-06-15", false}, CheckedText{"-0001-06-15", false},
                    CheckedText{"2000-00-15", false}, CheckedText{"2000-13-15", false},
                    CheckedText{"2000-06-00", false}, CheckedText{"2000-06-32", false},
                    CheckedText{"0000-00-00", false}, CheckedText{"-0005-13-00", false}));

// Through a Data reference, a Sprawdka reads as a Data: no range is checked.
TEST(SprawdkaText, ThroughADataReferenceReadsUnchecked)
{
    Sprawdka s;
    Data& asData = s;
    std::istringstream in("2000-13-15");
    EXPECT_TRUE(in >> asData);
    EXPECT_EQ(s, Data(15, 13, 2000));
}

// With noskipws, white space before a date is no date.
TEST(DateStream, NoskipwsIsHonoured)
{
    const Read r = readText<char>(" 2026-12-22", Data(1, 1, 1), std::ios_base::fmtflags{});
    EXPECT_FALSE(r.read);
    EXPECT_EQ(r.date, Data(1, 1, 1));
    EXPECT_EQ(r.rest, " 2026-12-22");
    EXPECT_TRUE(readText<char>("2026-12-22", Data(), std::ios_base::fmtflags{}).read);
}

// Any exception mask leaves the state and the date as they are without
// one, and throws exactly when that state meets the mask: a whole date at
// the end of the text is stored before eofbit throws, a text cut short
// sets failbit with eofbit.
class DateStreamMasks : public testing::TestWithParam<std::string> {};

TEST_P(DateStreamMasks, ChangesNothingButWhetherItThrows)
{
    const Read plain = readText<char>(GetParam(), Data(1, 1, 1));
    for (const std::ios_base::iostate mask :
         {std::ios_base::eofbit, std::ios_base::failbit, std::ios_base::badbit,
          std::ios_base::eofbit | std::ios_base::failbit}) {
        std::istringstream in(GetParam());
        in.exceptions(mask);
        Data d(1, 1, 1);
        bool threw = false;
        try {
            in >> d;
        } catch (const std::ios_base::failure&) {
            threw = true;
        }
        EXPECT_EQ(in.rdstate(), plain.state) << mask;
        EXPECT_EQ(d, plain.date) << mask;
        EXPECT_EQ(threw, (plain.state & mask) != 0) << mask;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, DateStreamMasks,
                         testing::Values("2026-12-22", "2026-12-22 ", "2026-12", "2026-12-x", "",
                                         " ", "2026-12-2x  ", "2026-12-229 "));

// A Sprawdka refused a whole date sets failbit, with eofbit where the text
// ends the input, and no badbit: the standard's exception is thrown when
// the mask asks for it.
TEST(SprawdkaText, RefusedUnderAMaskThrowsFailure)
{
    for (const std::string text : {"2026-13-22", "2026-13-22 "}) {
        std::istringstream in(text);
        in.exceptions(std::ios_base::failbit);
        Sprawdka s(15, 6, 2000);
        EXPECT_THROW(in >> s, std::ios_base::failure) << text;
        const std::ios_base::iostate atEnd =
            text.back() == ' ' ? std::ios_base::goodbit : std::ios_base::eofbit;
        EXPECT_EQ(in.rdstate(), std::ios_base::failbit | atEnd) << text;
        EXPECT_EQ(s, Data(15, 6, 2000)) << text;
    }
}

// On a wchar_t stream no character beyond ASCII is a digit or a '-', even
// where its low byte is one.
TEST(DateText, WideCharactersBeyondAsciiAreNone)
{
    for (const std::wstring text : {L"2026-12-\u0132\u0132 ", L"2026\u012d12-22 ",
                                    L"\u0132026-12-22 ", L"2026-12-22\u0132"}) {
        std::wistringstream in(text);
        Data d(15, 6, 2000);
        in >> d;
        const bool readsTheShape = text == L"2026-12-22\u0132";
        EXPECT_EQ(!in.fail(), readsTheShape) << testing::PrintToString(text);
        EXPECT_EQ(d, readsTheShape ? Data(22, 12, 2026) : Data(15, 6, 2000))
            << testing::PrintToString(text);
    }
}

// A stream buffer whose sgetn gives one character at most, as it may when
// it reads from a device.
class ScantBuffer : public std::stringbuf {
public:
    explicit ScantBuffer(const std::string& text) : std::stringbuf(text) {}

protected:
    std::streamsize xsgetn(char* s, std::streamsize count) override
    {
        return std::stringbuf::xsgetn(s, count < 1 ? count : 1);
    }
};

// A buffer that gives less than asked for reads as one that gives it all.
TEST(DateStream, ReadsFromABufferThatGivesLess)
{
    ScantBuffer buffer("2026-12-22 2026-12-2x ");
    std::istream in(&buffer);
    Data d;
    EXPECT_TRUE(in >> d);
    EXPECT_EQ(d, Data(22, 12, 2026));
    EXPECT_FALSE(in >> d);
    EXPECT_EQ(d, Data(22, 12, 2026));
    EXPECT_EQ(restOf(in), "x ");
}

TEST(DateStreamMask, CutShortSetsFailbitAndEofbit)
{
    EXPECT_EQ(readText<char>("2026-12", Data()).state,
              std::ios_base::failbit | std::ios_base::eofbit);
}

// A stream buffer that fails after its text, as a broken device does.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string text) : text_(std::move(text))
    {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

protected:
    int_type underflow() override
    {
        throw std::runtime_error("device gone");
    }

private:
    std::string text_;
};

// An exception from the buffer sets badbit and leaves the date be; it
// passes on only when the mask asks for badbit, as the standard's
// extractors do.
TEST(DateStream, BufferFailureSetsBadbit)
{
    FailingBuffer buffer("2026-12");
    std::istream in(&buffer);
    Data d(1, 1, 1);
    in >> d;
    EXPECT_TRUE(in.bad());
    EXPECT_EQ(d, Data(1, 1, 1));

    FailingBuffer again("2026-12");
    std::istream throwing(&again);
    throwing.exceptions(std::ios_base::badbit);
    EXPECT_THROW(throwing >> d, std::runtime_error);
    EXPECT_TRUE(throwing.bad());
    EXPECT_EQ(d, Data(1, 1, 1));
}

// A stream buffer that takes nothing, as a full device does, or throws.
class RefusingBuffer : public std::streambuf {
public:
    explicit RefusingBuffer(bool throws) : throws_(throws) {}

protected:
    int_type overflow(int_type /*c*/) override
    {
        if (throws_) {
            throw std::runtime_error("device gone");
        }
        return traits_type::eof();
    }

private:
    bool throws_;
};

// A text the buffer does not take sets badbit, padded or not; an exception
// from it passes on only when the mask asks for badbit.
TEST(DateStream, RefusedWriteSetsBadbit)
{
    for (const std::streamsize width : {0, 12}) {
        RefusingBuffer full(false);
        std::ostream out(&full);
        out << std::setw(static_cast<int>(width)) << Data(22, 12, 2026);
        EXPECT_TRUE(out.bad()) << width;

        RefusingBuffer gone(true);
        std::ostream quiet(&gone);
        quiet << std::setw(static_cast<int>(width)) << Data(22, 12, 2026);
        EXPECT_TRUE(quiet.bad()) << width;

        RefusingBuffer goneAgain(true);
        std::ostream loud(&goneAgain);
        loud.exceptions(std::ios_base::badbit);
        EXPECT_THROW(loud << std::setw(static_cast<int>(width)) << Data(22, 12, 2026),
                     std::runtime_error)
            << width;
    }
}

} // namespace
