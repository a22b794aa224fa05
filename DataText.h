// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATATEXT_H
#define DATA_DATATEXT_H

// Dates as text: operator<< and operator>> on char and wchar_t streams,
// to_chars and from_chars on char buffers, and std::formatter where the
// standard library has <format>.
//
// A date's text is its year, month and day in decimal, joined by '-'. Each
// field is zero-padded to four digits (the year) or two (the month and the
// day), has no other leading zero, and is led by a '-' when negative, never
// for zero: 2026-12-22, 0003-02-01, 0000-00-00, and for values no calendar
// has, -0005-13-100 or 2147483647--2147483648-00. For years 0000 to 9999
// that is ISO 8601's extended calendar date. Every date has one text, and
// every text one date: reading takes exactly these texts and refuses any
// other, 2026-2-3, 02026-02-03 and -0000-01-01 among them.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <ios>
#include <istream>
#include <locale>
#include <ostream>
#include <string_view>
#include <system_error>
#include <type_traits>
#if __has_include(<version>)
#include <version>
#endif
#if defined(__cpp_lib_format)
#include <format>
#include <iterator>
#include <optional>
#include <string>
#endif

#include "Data.h"
#include "Sprawdka.h"

namespace data_detail {

constexpr int kYearDigits = 4;
constexpr int kMonthDigits = 2;
constexpr int kDayDigits = 2;
constexpr std::uint32_t kBase = 10;

// The digits of an int32_t's magnitude, at most.
constexpr int kMostDigits = 10;

// The decimal digits of 0 to 99, two by two.
constexpr std::string_view kDigitPairs = "00010203040506070809101112131415161718192021222324"
                                         "25262728293031323334353637383940414243444546474849"
                                         "50515253545556575859606162636465666768697071727374"
                                         "75767778798081828384858687888990919293949596979899";

// The year, the month and the day: how many digits each has at least.
constexpr std::array<int, 3> kFieldDigits = {kYearDigits, kMonthDigits, kDayDigits};

// What a field's run of digits is, once read whole.
enum class FieldText { kValue, kNotText, kTooLarge };

// Checks a field that was read as an optional '-' and a run of length
// digits (at least one) with the given magnitude, which may have wrapped
// past kMostDigits digits: the field's text has at least the given number
// of digits, no leading zero beyond them, and no '-' before zero; its value
// is one that an int32_t holds.
constexpr FieldText checkField(bool negative, bool leadingZero, int length, std::uint64_t magnitude,
                               int digits) noexcept
{
    if (length < digits || (length > digits && leadingZero)) {
        return FieldText::kNotText;
    }
    // The magnitude of the smallest int32_t is one more than the largest's.
    const std::uint64_t limit = negative ? 2147483648U : 2147483647U;
    if (length > kMostDigits || magnitude > limit) {
        return FieldText::kTooLarge;
    }
    return negative && magnitude == 0 ? FieldText::kNotText : FieldText::kValue;
}

// Up to a date's text, built from the left.
template <class CharT> class Text {
public:
    Text() = default;

    // The date's text.
    explicit Text(const Data& d)
    {
        put(Fields::rok(d), kYearDigits);
        put(CharT('-'));
        put(Fields::miesiac(d), kMonthDigits);
        put(CharT('-'));
        put(Fields::dzien(d), kDayDigits);
    }

    void put(CharT c)
    {
        chars_[size_++] = c;
    }

    // Puts value in decimal, zero-padded to digits, led by '-' when
    // negative. The digits go in from the right, two at a time.
    void put(std::int32_t value, int digits)
    {
        constexpr std::uint32_t kHundred = 100;
        auto magnitude = static_cast<std::uint32_t>(value);
        if (value < 0) {
            put(CharT('-'));
            magnitude = 0U - magnitude;
        }
        int length = 1;
        for (std::uint32_t power = kBase; length < kMostDigits && magnitude >= power;
             power *= kBase) {
            ++length;
        }
        const std::size_t start = size_;
        size_ += static_cast<std::size_t>(length > digits ? length : digits);
        std::size_t digit = size_;
        for (; magnitude >= kHundred; magnitude /= kHundred) {
            const std::size_t pair = std::size_t{2} * (magnitude % kHundred);
            chars_[--digit] = CharT(kDigitPairs[pair + 1]);
            chars_[--digit] = CharT(kDigitPairs[pair]);
        }
        if (magnitude >= kBase) {
            const std::size_t pair = std::size_t{2} * magnitude;
            chars_[--digit] = CharT(kDigitPairs[pair + 1]);
            chars_[--digit] = CharT(kDigitPairs[pair]);
        } else {
            chars_[--digit] = static_cast<CharT>('0' + static_cast<int>(magnitude));
        }
        while (digit != start) {
            chars_[--digit] = CharT('0');
        }
    }

    [[nodiscard]] std::basic_string_view<CharT> view() const
    {
        return {chars_.data(), size_};
    }

private:
    // Three times -2147483648 and two separators.
    static constexpr std::size_t kCapacity = (3 * (kMostDigits + 1)) + 2;
    std::array<CharT, kCapacity> chars_;
    std::size_t size_ = 0;
};

// The characters of a stream buffer, one at a time, as an extractor takes
// them: what it looks at stays in the buffer until it takes it.
template <class CharT, class Traits> class Reader {
public:
    explicit Reader(std::basic_streambuf<CharT, Traits>& buffer)
        : buffer_(buffer), next_(buffer.sgetc())
    {
    }

    [[nodiscard]] bool atEnd() const
    {
        return Traits::eq_int_type(next_, Traits::eof());
    }

    // Takes the next character if it is c.
    bool take(CharT c)
    {
        if (atEnd() || !Traits::eq(Traits::to_char_type(next_), c)) {
            return false;
        }
        next_ = buffer_.snextc();
        return true;
    }

    // Takes the next character if it is white space in ctype's sense.
    bool takeSpace(const std::ctype<CharT>& ctype)
    {
        if (atEnd() || !ctype.is(std::ctype_base::space, Traits::to_char_type(next_))) {
            return false;
        }
        next_ = buffer_.snextc();
        return true;
    }

    // Takes the next character if it is a decimal digit, and gives its
    // value, or -1.
    int takeDigit()
    {
        const int d = digit(next_);
        if (d >= 0) {
            next_ = buffer_.snextc();
        }
        return d;
    }

    // Reads a field: an optional '-' and a run of digits, all of which it
    // takes. True, with value set, when the run is the field's text: at
    // least the given number of digits, no leading zero beyond them, a
    // number that an int32_t holds, and no '-' before zero.
    bool field(std::int32_t& value, int digits)
    {
        const bool negative = take('-');
        int d = digit(next_);
        if (d < 0) {
            return false;
        }
        const bool leadingZero = d == 0;
        // No int32_t has more than ten digits, so a longer run is refused
        // whatever its value, and the sum may wrap past them.
        std::uint64_t magnitude = 0;
        int length = 0;
        std::basic_streambuf<CharT, Traits>& buffer = buffer_;
        typename Traits::int_type next = next_;
        do {
            magnitude = (magnitude * kBase) + static_cast<std::uint64_t>(d);
            ++length;
            next = buffer.snextc();
            d = digit(next);
        } while (d >= 0);
        next_ = next;
        if (checkField(negative, leadingZero, length, magnitude, digits) != FieldText::kValue) {
            return false;
        }
        value = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                                   : static_cast<std::int64_t>(magnitude));
        return true;
    }

private:
    // The next character's value as a decimal digit, or -1. The digits'
    // codes are consecutive, and the end of the input is none of them.
    static int digit(typename Traits::int_type c)
    {
        const auto offset = static_cast<std::make_unsigned_t<typename Traits::int_type>>(
            c - Traits::to_int_type(CharT('0')));
        return offset < kBase ? static_cast<int>(offset) : -1;
    }

    std::basic_streambuf<CharT, Traits>& buffer_;
    typename Traits::int_type next_;
};

// For a stream buffer that threw: badbit, and the exception passed on when
// the stream's mask asks for badbit, as the standard's inserters and
// extractors do.
template <class CharT, class Traits>
void failedWithException(std::basic_ios<CharT, Traits>& stream, const std::exception_ptr& thrown)
{
    const bool rethrow = (stream.exceptions() & std::ios_base::badbit) != 0;
    try {
        stream.setstate(std::ios_base::badbit);
    } catch (const std::ios_base::failure&) {
    }
    if (rethrow) {
        std::rethrow_exception(thrown);
    }
}

// Reads a date's text into date, as the standard's extractors read a
// number: inside one sentry, which skips white space unless noskipws is set;
// every digit of a run taken, the date stored only when the whole text is
// read and kept by T's setters, and then the stream's state set once, so an
// exception that the state asks for comes after the date is stored.
template <class CharT, class Traits, class T>
std::basic_istream<CharT, Traits>& readDate(std::basic_istream<CharT, Traits>& in, T& date)
{
    const typename std::basic_istream<CharT, Traits>::sentry sentry(in);
    if (!sentry) {
        return in;
    }
    std::ios_base::iostate state = std::ios_base::goodbit;
    try {
        Reader<CharT, Traits> reader(*in.rdbuf());
        // The year, the month and the day, each after a '-' but the first.
        std::array<std::int32_t, 3> fields = {};
        bool read = true;
        for (std::size_t i = 0; read && i < fields.size(); ++i) {
            read = (i == 0 || reader.take('-')) && reader.field(fields[i], kFieldDigits[i]);
        }
        if (reader.atEnd()) {
            state |= std::ios_base::eofbit;
        }
        if (!read || !setWhole(date, fields[2], fields[1], fields[0])) {
            state |= std::ios_base::failbit;
        }
    } catch (...) {
        failedWithException(in, std::current_exception());
        return in;
    }
    if (state != std::ios_base::goodbit) {
        in.setstate(state);
    }
    return in;
}

// ---- Reading by a format ---------------------------------------------------

// The letter of a conversion that a date's format has, as a char, or '\0'.
template <class CharT> constexpr char conversionLetter(CharT c) noexcept
{
    switch (c) {
    case CharT('Y'):
        return 'Y';
    case CharT('m'):
        return 'm';
    case CharT('d'):
        return 'd';
    case CharT('e'):
        return 'e';
    case CharT('y'):
        return 'y';
    case CharT('C'):
        return 'C';
    case CharT('F'):
        return 'F';
    case CharT('n'):
        return 'n';
    case CharT('t'):
        return 't';
    case CharT('%'):
        return '%';
    default:
        return '\0';
    }
}

// Whether c is a space of the format: ' ', '\t', '\n', '\v', '\f' or '\r'.
template <class CharT> constexpr bool isFormatSpace(CharT c) noexcept
{
    return c == CharT(' ') || (c >= CharT('\t') && c <= CharT('\r'));
}

// The fields that a format names, as bits. %Y names the year's century and
// its last two digits at once, as %C and %y do between them.
enum : unsigned {
    kNamesCentury = 1U,
    kNamesYearOfCentury = 2U,
    kNamesYear = kNamesCentury | kNamesYearOfCentury,
    kNamesMonth = 4U,
    kNamesDay = 8U,
    kNamesDate = kNamesYear | kNamesMonth | kNamesDay,
};

constexpr unsigned namedBy(char letter) noexcept
{
    switch (letter) {
    case 'Y':
        return kNamesYear;
    case 'm':
        return kNamesMonth;
    case 'd':
    case 'e':
        return kNamesDay;
    case 'C':
        return kNamesCentury;
    case 'y':
        return kNamesYearOfCentury;
    case 'F':
        return kNamesDate;
    default:
        return 0U;
    }
}

// The digits that a numeric conversion reads when it follows another with
// nothing between them: exactly as many as it writes for the dates of
// Sprawdka's ranges. 0 for a letter that is no numeric conversion.
constexpr int adjacentDigits(char letter) noexcept
{
    switch (letter) {
    case 'Y':
        return kYearDigits;
    case 'm':
    case 'd':
    case 'e':
    case 'y':
    case 'C':
        return 2;
    default:
        return 0;
    }
}

// Reads the fields of a date from a stream buffer as a format says, each
// conversion exactly as the formatter writes it.
template <class CharT, class Traits> class FormatReader {
public:
    FormatReader(Reader<CharT, Traits>& reader, const std::ios_base& stream)
        : reader_(reader), stream_(stream)
    {
    }

    // Reads what format says; false at the first character that does not
    // match it, where the reader stops, at a conversion that a date has not
    // or that names a field again, or at the end of a format that does not
    // name the whole date. The year is named by %Y, or by %C and %y
    // together; the month by %m; the day by %d or %e; all three by %F.
    // One loop over the format, each character dispatched in place: split
    // into calls, it reads a date 4% slower (bench/).
    bool read(const CharT* format) // NOLINT(readability-function-cognitive-complexity)
    {
        for (const CharT* at = format; *at != CharT(); ++at) {
            if (*at != CharT('%')) {
                if (!isFormatSpace(*at)) {
                    if (!reader_.take(*at)) {
                        return false;
                    }
                    continue;
                }
                while (reader_.takeSpace(ctype())) {
                }
                continue;
            }
            ++at;
            const char letter = conversionLetter(*at);
            if (!name(letter)) {
                return false;
            }
            bool matched = true;
            switch (letter) {
            case '%':
                matched = reader_.take(CharT('%'));
                break;
            case 'n':
                matched = reader_.takeSpace(ctype());
                break;
            case 't':
                reader_.takeSpace(ctype());
                break;
            case 'F':
                matched = reader_.field(rok_, kYearDigits) && reader_.take('-') &&
                          reader_.field(miesiac_, kMonthDigits) && reader_.take('-') &&
                          reader_.field(dzien_, kDayDigits);
                break;
            default:
                if (at[1] != CharT('%') || adjacentDigits(conversionLetter(at[2])) == 0) {
                    matched = readAlone(letter);
                    break;
                }
                // This conversion, and those that follow it with nothing
                // between them: five at most, as none names a field twice.
                std::array<char, kMostAdjacent> letters = {letter};
                std::size_t count = 1;
                while (at[1] == CharT('%') && adjacentDigits(conversionLetter(at[2])) != 0) {
                    at += 2;
                    if (!name(conversionLetter(*at))) {
                        return false;
                    }
                    letters[count++] = conversionLetter(*at);
                }
                matched = readRun(letters, count);
                break;
            }
            if (!matched) {
                return false;
            }
        }
        return named_ == kNamesDate;
    }

    // Stores the fields read into date through T's setters when they keep
    // all three; false, with date as it was, otherwise, or when %C and %y
    // name a year that an int32_t does not hold.
    template <class T> bool store(T& date) const
    {
        std::int64_t year = rok_;
        if (hasCentury_) {
            // %C is the floored century, %y the magnitude of the year's
            // remainder by 100: year -1 is century -1, year 01.
            constexpr std::int64_t kCentury = 100;
            year =
                (std::int64_t{century_} * kCentury) +
                (century_ < 0 && yearOfCentury_ != 0 ? kCentury - yearOfCentury_ : yearOfCentury_);
            if (year < INT32_MIN || year > INT32_MAX) {
                return false;
            }
        }
        return setWhole(date, dzien_, miesiac_, static_cast<std::int32_t>(year));
    }

private:
    static constexpr std::size_t kMostAdjacent = 5;

    // Notes the fields that the conversion letter names: false for a letter
    // that is no conversion of a date's, or one that names a field again.
    bool name(char letter)
    {
        const unsigned names = namedBy(letter);
        if (letter == '\0' || (named_ & names) != 0) {
            return false;
        }
        named_ |= names;
        return true;
    }

    // The stream's white space, asked for only by a format that has some.
    const std::ctype<CharT>& ctype()
    {
        if (ctype_ == nullptr) {
            ctype_ = &std::use_facet<std::ctype<CharT>>(stream_.getloc());
        }
        return *ctype_;
    }

    // A conversion with none beside it: %Y, %m and %d read as the date's
    // text reads its fields.
    bool readAlone(char letter)
    {
        switch (letter) {
        case 'Y':
            return reader_.field(rok_, kYearDigits);
        case 'm':
            return reader_.field(miesiac_, kMonthDigits);
        case 'd':
            return reader_.field(dzien_, kDayDigits);
        default:
            return readRun({letter}, 1);
        }
    }

    // Reads a run of digits for the conversions letters[0, count): all but
    // the first take exactly their adjacentDigits() from its end, the first
    // takes the rest, with a '-' before it where its field may be negative,
    // and a space before it for %e's one-digit day.
    bool readRun(const std::array<char, kMostAdjacent>& letters, std::size_t count)
    {
        const char first = letters[0];
        std::uint64_t laterPower = 1;
        for (std::size_t i = 1; i < count; ++i) {
            for (int k = 0; k < adjacentDigits(letters[i]); ++k) {
                laterPower *= kBase;
            }
        }
        const bool spaced = first == 'e' && reader_.take(' ');
        const bool negative = first != 'y' && !spaced && reader_.take('-');
        // The first field's digits, and the last digits of the run, which
        // the later fields take, as a number below laterPower.
        std::uint64_t magnitude = 0;
        int length = 0;
        bool leadingZero = false;
        std::uint64_t later = 0;
        std::uint64_t laterSeen = 1;
        for (int d = reader_.takeDigit(); d >= 0; d = reader_.takeDigit()) {
            const auto digit = static_cast<std::uint64_t>(d);
            if (laterSeen < laterPower) {
                later = (later * kBase) + digit;
                laterSeen *= kBase;
                continue;
            }
            // The later fields' digits are all seen: the oldest of them, or
            // this digit when there are none, goes to the first field.
            std::uint64_t oldest = digit;
            if (laterPower != 1) {
                const std::uint64_t top = laterPower / kBase;
                oldest = later / top;
                later = ((later % top) * kBase) + digit;
            }
            leadingZero = length == 0 ? oldest == 0 : leadingZero;
            magnitude = (magnitude * kBase) + oldest;
            ++length;
        }
        if (length == 0 || laterSeen < laterPower) {
            return false;
        }
        if (!keepFirst(first, negative, spaced, leadingZero, length, magnitude)) {
            return false;
        }
        for (std::size_t i = count; i-- > 1;) {
            std::uint64_t power = 1;
            for (int k = 0; k < adjacentDigits(letters[i]); ++k) {
                power *= kBase;
            }
            const auto value = static_cast<std::int32_t>(later % power);
            later /= power;
            if (letters[i] == 'e' && value < static_cast<std::int32_t>(kBase)) {
                return false; // %e writes a one-digit day after a space
            }
            keep(letters[i], value);
        }
        return true;
    }

    // Checks the first field of a run, as its conversion writes it, and keeps it.
    bool keepFirst(char letter, bool negative, bool spaced, bool leadingZero, int length,
                   std::uint64_t magnitude)
    {
        int digits = letter == 'Y' ? kYearDigits : 2;
        if (letter == 'e' || (letter == 'C' && negative)) {
            digits = 1;
        }
        if (checkField(negative, leadingZero, length, magnitude, digits) != FieldText::kValue) {
            return false;
        }
        const auto value =
            static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                               : static_cast<std::int64_t>(magnitude));
        // %e: a space before a day of one digit, and only then.
        constexpr std::int32_t kLargestYearOfCentury = 99;
        const bool oneDigitDay = value >= 0 && value < static_cast<std::int32_t>(kBase);
        if ((letter == 'e' && spaced != oneDigitDay) ||
            (letter == 'y' && value > kLargestYearOfCentury)) {
            return false;
        }
        keep(letter, value);
        return true;
    }

    void keep(char letter, std::int32_t value)
    {
        switch (letter) {
        case 'Y':
            rok_ = value;
            break;
        case 'm':
            miesiac_ = value;
            break;
        case 'C':
            century_ = value;
            hasCentury_ = true;
            break;
        case 'y':
            yearOfCentury_ = value;
            break;
        default: // 'd', 'e'
            dzien_ = value;
            break;
        }
    }

    Reader<CharT, Traits>& reader_;
    const std::ios_base& stream_;
    const std::ctype<CharT>* ctype_ = nullptr;
    unsigned named_ = 0;
    std::int32_t rok_ = 0;
    std::int32_t miesiac_ = 0;
    std::int32_t dzien_ = 0;
    std::int32_t century_ = 0;
    std::int32_t yearOfCentury_ = 0;
    bool hasCentury_ = false;
};

// from_stream for a T (see from_stream below): as readDate reads, in one
// sentry that skips nothing, the date stored only when the whole format is
// read and kept by T's setters, the state set once.
template <class CharT, class Traits, class T>
std::basic_istream<CharT, Traits>& readFormatted(std::basic_istream<CharT, Traits>& in,
                                                 const CharT* format, T& date)
{
    const typename std::basic_istream<CharT, Traits>::sentry sentry(in, true);
    if (!sentry) {
        return in;
    }
    std::ios_base::iostate state = std::ios_base::goodbit;
    try {
        Reader<CharT, Traits> reader(*in.rdbuf());
        FormatReader<CharT, Traits> fields(reader, in);
        const bool read = fields.read(format);
        if (reader.atEnd()) {
            state |= std::ios_base::eofbit;
        }
        if (!read || !fields.store(date)) {
            state |= std::ios_base::failbit;
        }
    } catch (...) {
        failedWithException(in, std::current_exception());
        return in;
    }
    if (state != std::ios_base::goodbit) {
        in.setstate(state);
    }
    return in;
}

// from_chars for a T: the date's text from first, as std::from_chars reads a
// number (see from_chars below).
template <class T>
std::from_chars_result readChars(const char* first, const char* last, T& date) noexcept
{
    const auto isDigit = [](char c) {
        return c >= '0' && c <= '9';
    };
    std::array<std::int32_t, 3> fields = {};
    bool tooLarge = false;
    const char* at = first;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i != 0) {
            if (at == last || *at != '-') {
                return {first, std::errc::invalid_argument};
            }
            ++at;
        }
        const bool negative = at != last && *at == '-';
        if (negative) {
            ++at;
        }
        const char* const run = at;
        std::uint64_t magnitude = 0;
        for (; at != last && isDigit(*at); ++at) {
            magnitude = (magnitude * kBase) + static_cast<std::uint64_t>(*at - '0');
        }
        if (at == run) {
            return {first, std::errc::invalid_argument};
        }
        switch (checkField(negative, *run == '0', static_cast<int>(at - run), magnitude,
                           kFieldDigits[i])) {
        case FieldText::kNotText:
            return {first, std::errc::invalid_argument};
        case FieldText::kTooLarge:
            tooLarge = true;
            break;
        case FieldText::kValue:
            fields[i] = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                                           : static_cast<std::int64_t>(magnitude));
            break;
        }
    }
    if (tooLarge || !setWhole(date, fields[2], fields[1], fields[0])) {
        return {at, std::errc::result_out_of_range};
    }
    return {at, std::errc{}};
}

} // namespace data_detail

// Writes the date's text to [first, last), as std::to_chars writes a number:
// ptr past the text; or value_too_large with ptr == last, and the buffer's
// contents unspecified, when the text does not fit.
inline std::to_chars_result to_chars(char* first, char* last, const Data& d) noexcept
{
    const data_detail::Text<char> text(d);
    const std::string_view chars = text.view();
    if (static_cast<std::size_t>(last - first) < chars.size()) {
        return {last, std::errc::value_too_large};
    }
    return {std::copy(chars.begin(), chars.end(), first), std::errc{}};
}

// Reads a date's text from [first, last), as std::from_chars reads a number:
// no white space skipped, exactly the texts that operator>> takes. ptr past
// the text, d set; or d as it was and, for a text that has not the date's
// form, invalid_argument with ptr == first, for a field beyond int32_t
// result_out_of_range with ptr past the text.
inline std::from_chars_result from_chars(const char* first, const char* last, Data& d) noexcept
{
    return data_detail::readChars(first, last, d);
}

// As for Data, and result_out_of_range too, with ptr past the text, for a
// date that Sprawdka's setters would not take whole.
inline std::from_chars_result from_chars(const char* first, const char* last, Sprawdka& s) noexcept
{
    return data_detail::readChars(first, last, s);
}

// Writes the date's text, padded as the stream's width and fill say.
template <class CharT, class Traits>
std::basic_ostream<CharT, Traits>& operator<<(std::basic_ostream<CharT, Traits>& out, const Data& d)
{
    const data_detail::Text<CharT> text(d);
    const std::basic_string_view<CharT> chars = text.view();
    if (out.width() != 0) {
        return out << std::basic_string_view<CharT, Traits>(chars.data(), chars.size());
    }
    // Nothing to pad: straight to the stream buffer, inside the sentry that
    // the string's inserter would make, without its padding machinery.
    const typename std::basic_ostream<CharT, Traits>::sentry sentry(out);
    if (sentry) {
        try {
            const auto size = static_cast<std::streamsize>(chars.size());
            if (out.rdbuf()->sputn(chars.data(), size) != size) {
                out.setstate(std::ios_base::badbit);
            }
        } catch (...) {
            data_detail::failedWithException(out, std::current_exception());
        }
    }
    return out;
}

// Reads a date's text, after any white space as skipws says; anything else
// sets failbit and leaves d as it was.
template <class CharT, class Traits>
std::basic_istream<CharT, Traits>& operator>>(std::basic_istream<CharT, Traits>& in, Data& d)
{
    return data_detail::readDate(in, d);
}

// As for Data, and failbit too for a date that Sprawdka's setters would not
// take whole: day 1-31, month 1-12 and year 1-9999 only.
template <class CharT, class Traits>
std::basic_istream<CharT, Traits>& operator>>(std::basic_istream<CharT, Traits>& in, Sprawdka& s)
{
    return data_detail::readDate(in, s);
}

// Reads a date as format says, as std::chrono::from_stream reads a
// year_month_day: no white space skipped before it; a space in the format
// matches any white space, none included, %n one white-space character and
// %t one or none; %% and any other character match themselves. Each
// conversion reads exactly what the formatter writes: %Y four digits at
// least, %m and %d two, zero-padded with no other leading zero, led by a
// '-' when negative, never for zero; %e a space and the digit of a day 0-9,
// otherwise as %d; %F as %Y-%m-%d; %C the floored century, two digits at
// least (one after a '-'), and %y the year's last two digits, which name
// the year together. Conversions with nothing between them (%Y%m%d) split a
// run of digits: each but the first takes exactly its digits (four for %Y,
// two for the others), the first takes the rest. A format that does not name
// each field once, or names what a date has not (%H, %y without %C), is
// refused as a text that does not match it is: failbit where the reading
// stops, never inside a run of digits, and d as it was. Found by argument-dependent
// lookup, so `in >> std::chrono::parse(format, d)` reads a date too where the
// standard library has parse.
template <class CharT, class Traits>
std::basic_istream<CharT, Traits>& from_stream(std::basic_istream<CharT, Traits>& in,
                                               const CharT* format, Data& d)
{
    return data_detail::readFormatted(in, format, d);
}

// As for Data, and failbit too for a date that Sprawdka's setters would not
// take whole.
template <class CharT, class Traits>
std::basic_istream<CharT, Traits>& from_stream(std::basic_istream<CharT, Traits>& in,
                                               const CharT* format, Sprawdka& s)
{
    return data_detail::readFormatted(in, format, s);
}

// Whether dates format with std::format: the standard library's
// __cpp_lib_format as a constant, for code that imports the module `data`.
#if defined(__cpp_lib_format)
inline constexpr bool dataHasFormat = true;
#else
inline constexpr bool dataHasFormat = false;
#endif

#if defined(__cpp_lib_format)

namespace data_detail {

// What std::format takes for a date, as std::chrono takes it for a
// year_month_day: fill, align and width as for a string (left-aligned
// unless told), then the conversions %Y, %m, %d, %e, %y, %C, %F, %n, %t
// and %% among literal text. Without conversions a date formats as its
// text. Each conversion prints the field as the date's text does, so values that
// no calendar has format by the same rules.
template <class CharT> class DateFormatter {
public:
    constexpr typename std::basic_format_parse_context<CharT>::iterator
    parse(std::basic_format_parse_context<CharT>& context)
    {
        auto it = context.begin();
        const auto end = context.end();
        const auto fillStart = it;
        // A fill of one character before an alignment, or an alignment alone.
        if (const auto afterFill = it + std::min<std::ptrdiff_t>(codeUnits(it, end), end - it);
            afterFill != end && isAlign(*afterFill) && *it != CharT('{') && *it != CharT('}')) {
            it = afterFill + 1;
        } else if (it != end && isAlign(*it)) {
            ++it;
        }
        padding_ = {fillStart, static_cast<std::size_t>(it - fillStart)};
        if (it != end && *it == CharT('{')) {
            it = parseWidthArgument(context, it + 1);
        } else if (it != end && *it >= CharT('1') && *it <= CharT('9')) {
            width_ = 0;
            for (; it != end && *it >= CharT('0') && *it <= CharT('9'); ++it) {
                width_ = (width_ * kBase) + static_cast<std::size_t>(*it - CharT('0'));
            }
        }
        // 'L' asks for the locale's forms, which no conversion here has.
        if (it != end && *it == CharT('L')) {
            ++it;
        }
        const auto conversionsStart = it;
        if (it != end && *it != CharT('}') && *it != CharT('%')) {
            refuse("a date's format is [[fill]align][width][L][%-conversions]");
        }
        for (; it != end && *it != CharT('}'); ++it) {
            if (*it == CharT('{')) {
                refuse("'{' in a date's format");
            }
            if (*it == CharT('%') && (++it == end || !isConversion(*it))) {
                refuse("a date's conversions are %Y %m %d %e %y %C %F %n %t %%");
            }
        }
        conversions_ = {conversionsStart, static_cast<std::size_t>(it - conversionsStart)};
        return it;
    }

    template <class FormatContext>
    typename FormatContext::iterator format(const Data& d, FormatContext& context) const
    {
        if (padding_.empty() && width_ == 0 && !widthArgument_) {
            return write(d, context.out());
        }
        std::basic_string<CharT> text;
        write(d, std::back_inserter(text));
        std::size_t width = width_;
        if (widthArgument_) {
            width = std::visit_format_arg(WidthOf{}, context.arg(*widthArgument_));
        }
        // The standard's string formatter pads it, with the fill and the
        // alignment given: "{:*>{}}".
        std::basic_string<CharT> padded{CharT('{'), CharT(':')};
        padded.append(padding_);
        padded.append({CharT('{'), CharT('}'), CharT('}')});
        const std::basic_string_view<CharT> textView = text;
        if constexpr (std::is_same_v<CharT, char>) {
            return std::vformat_to(context.out(), padded, std::make_format_args(textView, width));
        } else {
            return std::vformat_to(context.out(), padded, std::make_wformat_args(textView, width));
        }
    }

private:
    // A format that parse() refuses. Evaluated for a constant format string,
    // it stops the build, and the compiler's note on this call gives the
    // message.
    [[noreturn]] static constexpr void refuse(const char* message)
    {
        throw std::format_error(message);
    }

    static constexpr bool isAlign(CharT c)
    {
        return c == CharT('<') || c == CharT('>') || c == CharT('^');
    }

    static constexpr bool isConversion(CharT c)
    {
        return std::basic_string_view<CharT>(kConversions).find(c) !=
               std::basic_string_view<CharT>::npos;
    }

    // The code units of the character that starts at it: UTF-8 for char,
    // UTF-16 where wchar_t has 16 bits, UTF-32 otherwise.
    template <class Iterator> static constexpr std::ptrdiff_t codeUnits(Iterator it, Iterator end)
    {
        if (it == end) {
            return 0;
        }
        const auto unit = static_cast<std::uint32_t>(*it);
        if constexpr (sizeof(CharT) == 1) {
            constexpr std::uint32_t kByte = 0xFFU;
            const auto byte = unit & kByte;
            return byte >= 0xF0U ? 4 : byte >= 0xE0U ? 3 : byte >= 0xC0U ? 2 : 1;
        } else if constexpr (sizeof(CharT) == 2) {
            return unit >= 0xD800U && unit <= 0xDBFFU ? 2 : 1;
        } else {
            return 1;
        }
    }

    // Reads "[arg-id]}" of a width taken from an argument.
    constexpr typename std::basic_format_parse_context<CharT>::iterator
    parseWidthArgument(std::basic_format_parse_context<CharT>& context,
                       typename std::basic_format_parse_context<CharT>::iterator it)
    {
        const auto end = context.end();
        if (it != end && *it == CharT('}')) {
            widthArgument_ = context.next_arg_id();
            return it + 1;
        }
        std::size_t id = 0;
        const auto idStart = it;
        for (; it != end && *it >= CharT('0') && *it <= CharT('9'); ++it) {
            id = (id * kBase) + static_cast<std::size_t>(*it - CharT('0'));
        }
        if (it == idStart || it == end || *it != CharT('}') ||
            (*idStart == CharT('0') && it - idStart > 1)) {
            refuse("a date's width argument is {} or {n}");
        }
        context.check_arg_id(id);
        widthArgument_ = id;
        return it + 1;
    }

    // The value of a width argument: a non-negative integer.
    struct WidthOf {
        template <class Value> std::size_t operator()(Value value) const
        {
            if constexpr (std::is_integral_v<Value> && !std::is_same_v<Value, bool> &&
                          !std::is_same_v<Value, CharT>) {
                if constexpr (std::is_signed_v<Value>) {
                    if (value < 0) {
                        throw std::format_error("a date's width is negative");
                    }
                }
                return static_cast<std::size_t>(value);
            } else {
                throw std::format_error("a date's width is no integer");
            }
        }
    };

    template <class Out> Out write(const Data& d, Out out) const
    {
        if (conversions_.empty()) {
            const Text<CharT> text(d);
            return std::copy(text.view().begin(), text.view().end(), out);
        }
        // parse() saw that a conversion letter follows each '%'.
        bool afterPercent = false;
        for (const CharT c : conversions_) {
            if (afterPercent) {
                out = writeConversion(d, c, out);
                afterPercent = false;
            } else if (c == CharT('%')) {
                afterPercent = true;
            } else {
                *out++ = c;
            }
        }
        return out;
    }

    template <class Out> static Out writeConversion(const Data& d, CharT letter, Out out)
    {
        constexpr std::int32_t kCentury = 100;
        const std::int32_t rok = Fields::rok(d);
        const auto put = [&out](std::int32_t value, int width) {
            Text<CharT> field;
            field.put(value, width);
            return std::copy(field.view().begin(), field.view().end(), out);
        };
        switch (static_cast<char>(letter)) {
        case 'Y':
            return put(rok, kYearDigits);
        case 'm':
            return put(Fields::miesiac(d), kMonthDigits);
        case 'd':
            return put(Fields::dzien(d), kDayDigits);
        case 'e':
            if (Fields::dzien(d) >= 0 && Fields::dzien(d) < static_cast<std::int32_t>(kBase)) {
                *out++ = CharT(' ');
            }
            return put(Fields::dzien(d), 1);
        case 'y': {
            const std::int32_t lastTwo = rok % kCentury;
            return put(lastTwo < 0 ? -lastTwo : lastTwo, 2);
        }
        case 'C': {
            // Floored, so year -1 is in century -1; two characters at least,
            // the sign among them, as printf's %02d pads.
            const std::int32_t century = (rok / kCentury) - (rok % kCentury < 0 ? 1 : 0);
            return put(century, century < 0 ? 1 : 2);
        }
        case 'F':
            out = put(rok, kYearDigits);
            *out++ = CharT('-');
            out = put(Fields::miesiac(d), kMonthDigits);
            *out++ = CharT('-');
            return put(Fields::dzien(d), kDayDigits);
        case 'n':
            *out++ = CharT('\n');
            return out;
        case 't':
            *out++ = CharT('\t');
            return out;
        default: // '%'
            *out++ = CharT('%');
            return out;
        }
    }

    static constexpr CharT kConversions[] = {CharT('Y'), CharT('m'), CharT('d'), CharT('e'),
                                             CharT('y'), CharT('C'), CharT('F'), CharT('n'),
                                             CharT('t'), CharT('%'), CharT('\0')};

    std::basic_string_view<CharT> padding_;
    std::size_t width_ = 0;
    std::optional<std::size_t> widthArgument_;
    std::basic_string_view<CharT> conversions_;
};

} // namespace data_detail

namespace std {

template <class CharT> struct formatter<Data, CharT> : data_detail::DateFormatter<CharT> {
};

template <class CharT> struct formatter<Sprawdka, CharT> : data_detail::DateFormatter<CharT> {
};

} // namespace std

#endif

#endif // DATA_DATATEXT_H
