// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// to_chars and from_chars: a date's text in a char buffer, reported as
// std::to_chars and std::from_chars report a number.

#include <array>
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "Data.h"
#include "DataText.h"
#include "Sprawdka.h"
#include "test_helpers.h"

namespace {

using data_test::nameOf;

// What from_chars makes of a text: its error, and how many characters of
// the text lie before ptr.
struct Parsed {
    std::string text;
    std::errc ec{};
    std::size_t consumed = 0;

    friend std::ostream& operator<<(std::ostream& out, const Parsed& c)
    {
        return out << '"' << c.text << "\" gives errc " << static_cast<int>(c.ec) << " after "
                   << c.consumed;
    }
};

constexpr std::errc kOk{};
constexpr std::errc kInvalid = std::errc::invalid_argument;
constexpr std::errc kOutOfRange = std::errc::result_out_of_range;

class DateFromChars : public testing::TestWithParam<Parsed> {};

// The error and ptr as the table says; the date set only without an error,
// to what >> reads from the same text.
TEST_P(DateFromChars, ReportsAsStdFromChars)
{
    const Parsed c = GetParam();
    const Data before(15, 6, 2000);
    Data date = before;
    const std::from_chars_result r = from_chars(c.text.data(), c.text.data() + c.text.size(), date);
    EXPECT_EQ(r.ec, c.ec);
    EXPECT_EQ(r.ptr - c.text.data(), static_cast<std::ptrdiff_t>(c.consumed));
    if (c.ec != kOk) {
        EXPECT_EQ(date, before);
        return;
    }
    std::istringstream in(c.text);
    Data read;
    ASSERT_TRUE(in >> read);
    EXPECT_EQ(date, read);
}

// A text that >> takes, from_chars takes to the same place; one that >>
// refuses, it refuses.
TEST_P(DateFromChars, TakesWhatOperatorInTakes)
{
    const Parsed c = GetParam();
    std::istringstream in(c.text);
    in >> std::noskipws;
    Data read;
    const bool taken = static_cast<bool>(in >> read);
    EXPECT_EQ(taken, c.ec == kOk);
    if (taken) {
        in.clear();
        EXPECT_EQ(static_cast<std::size_t>(in.tellg()), c.consumed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DateFromChars,
    testing::Values(Parsed{"2026-12-22", kOk, 10}, Parsed{"2026-12-22-5", kOk, 10},
                    Parsed{"0000-00-00x", kOk, 10}, Parsed{"-0005-13-100", kOk, 12},
                    // A digit after YYYY-MM-DD makes the day longer.
                    Parsed{"2026-12-229", kOk, 11}, Parsed{"9999-99-990", kOk, 11},
                    // The characters on either side of the digits end a field.
                    Parsed{"2026-12-22:", kOk, 10}, Parsed{"2026-12-22/", kOk, 10},
                    Parsed{"-2147483648--2147483648--2147483648", kOk, 35},
                    Parsed{"2147483647-2147483647-2147483647", kOk, 32},
                    // Not the date's form: ptr at the start.
                    Parsed{"", kInvalid, 0}, Parsed{" 2026-12-22", kInvalid, 0},
                    Parsed{"2026", kInvalid, 0}, Parsed{"2026-12", kInvalid, 0},
                    Parsed{"2026-12-", kInvalid, 0}, Parsed{"2026/12/22", kInvalid, 0},
                    Parsed{"+2026-12-22", kInvalid, 0}, Parsed{"2026-1x-22", kInvalid, 0},
                    Parsed{"2026-2-3", kInvalid, 0}, Parsed{"02026-02-03", kInvalid, 0},
                    Parsed{"2026-012-01", kInvalid, 0}, Parsed{"-0000-01-01", kInvalid, 0},
                    Parsed{"2026-01--00", kInvalid, 0}, Parsed{"-0-0-0", kInvalid, 0},
                    Parsed{"-", kInvalid, 0}, Parsed{"2026-1:-22", kInvalid, 0},
                    Parsed{"/026-12-22", kInvalid, 0}, Parsed{":026-12-22", kInvalid, 0},
                    Parsed{"2026-12-:2", kInvalid, 0}, Parsed{"2026x12-22", kInvalid, 0},
                    Parsed{"2026-12x22", kInvalid, 0},
                    // The form decides before the range.
                    Parsed{"30000000001-01", kInvalid, 0}, Parsed{"30000000001-01-1", kInvalid, 0},
                    Parsed{"030000000001-01-01", kInvalid, 0},
                    // Fields beyond int32_t, however many digits: ptr past the text.
                    Parsed{"2147483648-01-01", kOutOfRange, 16},
                    Parsed{"2026-01--2147483649", kOutOfRange, 19},
                    Parsed{"30000000001-01-01", kOutOfRange, 17},
                    Parsed{"18446744073709551617-01-01x", kOutOfRange, 26},
                    Parsed{"2026-99999999999999999999-01", kOutOfRange, 28}));

// from_chars reads nothing at or past last: a text cut before more digits
// reads as the same text cut before a letter, and as the text alone in a
// buffer of its size, past which the sanitize build's AddressSanitizer
// reports any read.
TEST(DateFromChars, ReadsNothingPastLast)
{
    for (const std::string text :
         {"2026-12-22-5", "2026-12-225", "-2147483648--2147483648--2147483648"}) {
        for (std::size_t cut = 0; cut < text.size(); ++cut) {
            std::string stopped = text.substr(0, cut) + "x";
            const std::vector<char> alone(text.begin(),
                                          text.begin() + static_cast<std::ptrdiff_t>(cut));
            Data beforeDigits(15, 6, 2000);
            Data beforeLetter(15, 6, 2000);
            Data beforeEnd(15, 6, 2000);
            const std::from_chars_result digits =
                from_chars(text.data(), text.data() + cut, beforeDigits);
            const std::from_chars_result letter =
                from_chars(stopped.data(), stopped.data() + cut, beforeLetter);
            const std::from_chars_result end =
                from_chars(alone.data(), alone.data() + alone.size(), beforeEnd);
            SCOPED_TRACE(testing::Message()
                         << '"' << text.substr(0, cut) << "\" cut from \"" << text << '"');
            EXPECT_EQ(nameOf(digits.ec), nameOf(letter.ec));
            EXPECT_EQ(digits.ptr - text.data(), letter.ptr - stopped.data());
            EXPECT_EQ(beforeDigits, beforeLetter);
            EXPECT_EQ(nameOf(end.ec), nameOf(letter.ec));
            EXPECT_EQ(end.ptr - alone.data(), letter.ptr - stopped.data());
            EXPECT_EQ(beforeEnd, beforeLetter);
        }
    }
}

// A Sprawdka takes what its setters take whole; any other date, read
// whole, is out of range past its text, and the Sprawdka keeps what it
// held, in range or not.
TEST(SprawdkaFromChars, TakesOnlyWhatItsSettersTake)
{
    for (const Sprawdka& before : {Sprawdka(15, 6, 2000), Sprawdka(0, 13, -5)}) {
        SCOPED_TRACE(testing::Message() << "starting from " << Data(before));
        for (const std::string text : {"0000-06-15", "10000-06-15", "2000-13-15", "2000-06-32",
                                       "-0001-06-15", "2000-00-15", "2000-06-00"}) {
            Sprawdka date = before;
            const std::from_chars_result r =
                from_chars(text.data(), text.data() + text.size(), date);
            EXPECT_EQ(nameOf(r.ec), nameOf(kOutOfRange)) << text;
            EXPECT_EQ(r.ptr, text.data() + text.size()) << text;
            EXPECT_EQ(date, before) << text;
        }
        Sprawdka date = before;
        const std::string text = "9999-02-31";
        const std::from_chars_result r = from_chars(text.data(), text.data() + text.size(), date);
        EXPECT_EQ(nameOf(r.ec), nameOf(kOk));
        EXPECT_EQ(date, Data(31, 2, 9999));
    }
}

// Written to a buffer that holds it exactly: the text, ptr past it; to one
// a character short: value_too_large with ptr == last.
TEST(DateToChars, WritesTheTextOrReportsTooLarge)
{
    for (const Data& d : {Data(22, 12, 2026), Data(1, 2, 3), Data(0, 0, 0), Data(100, 13, -5),
                          Data(-2147483647 - 1, -2147483647 - 1, -2147483647 - 1),
                          Data(2147483647, 2147483647, 2147483647)}) {
        std::ostringstream out;
        out << d;
        const std::string text = out.str();
        SCOPED_TRACE(text);
        std::array<char, 40> buffer{};
        const std::to_chars_result fits = to_chars(buffer.data(), buffer.data() + text.size(), d);
        EXPECT_EQ(nameOf(fits.ec), nameOf(kOk));
        EXPECT_EQ(std::string(buffer.data(), fits.ptr), text);

        char* const last = buffer.data() + text.size() - 1;
        const std::to_chars_result tooSmall = to_chars(buffer.data(), last, d);
        EXPECT_EQ(nameOf(tooSmall.ec), nameOf(std::errc::value_too_large));
        EXPECT_EQ(tooSmall.ptr, last);
    }
    std::array<char, 1> none{};
    EXPECT_EQ(nameOf(to_chars(none.data(), none.data(), Sprawdka()).ec), "value_too_large");
}

} // namespace
