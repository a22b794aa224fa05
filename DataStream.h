// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATASTREAM_H
#define DATA_DATASTREAM_H

// Dates on char and wchar_t streams: operator<< and operator>> with the
// date's text (DataChars.h), and from_stream with a layout (DataLayout.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <ios>
#include <istream>
#include <locale>
#include <ostream>
#include <string_view>
#include <type_traits>

#include "Data.h"
#include "DataChars.h"
#include "DataLayout.h"
#include "Sprawdka.h"

namespace data_detail {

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
        // No character's int_type is eof's.
        if (!Traits::eq_int_type(next_, Traits::to_int_type(c))) {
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

// The fields that a conversion names, as bits.
constexpr unsigned namesOf(const Conversion& conversion)
{
    switch (conversion.field) {
    case Field::kYear:
        return kNamesYear;
    case Field::kMonth:
        return kNamesMonth;
    case Field::kDay:
        return kNamesDay;
    case Field::kCentury:
        return kNamesCentury;
    case Field::kYearOfCentury:
        return kNamesYearOfCentury;
    case Field::kNone:
        break;
    }
    unsigned names = 0;
    if (conversion.kind == Kind::kLayout) {
        for (const char* at = conversion.text; *at != '\0'; ++at) {
            if (*at == '%') {
                names |= namesOf(*conversionFor(*++at));
            }
        }
    }
    return names;
}

// The fields that each ASCII letter's conversion names: a table, as asking
// namesOf for each conversion read costs more.
inline constexpr std::array<std::uint8_t, kAsciiSize> kNamesOf = [] {
    std::array<std::uint8_t, kAsciiSize> names = {};
    for (const Conversion& conversion : kConversions) {
        names[static_cast<unsigned char>(conversion.letter)] =
            static_cast<std::uint8_t>(namesOf(conversion));
    }
    return names;
}();

// Reads the fields of a date from a stream buffer as a format says, each
// conversion exactly as the formatter writes it.
template <class CharT, class Traits> class FormatReader {
public:
    explicit FormatReader(std::basic_istream<CharT, Traits>& in) : reader_(*in.rdbuf()), stream_(in)
    {
    }

    // Reads what format says; false at the first character that does not
    // match it, where the reader stops, at a conversion that a date has not
    // or that names a field again, or at the end of a format that does not
    // name the whole date. The year is named by %Y, or by %C and %y
    // together; the month by %m; the day by %d or %e.
    bool read(const CharT* format)
    {
        return readLayout(format) && named_ == kNamesDate;
    }

    // Whether the input has ended.
    [[nodiscard]] bool atEnd() const
    {
        return reader_.atEnd();
    }

    // Stores the fields read into date through T's setters when they keep
    // all three; false, with date as it was, otherwise, or when %C and %y
    // name a year that an int32_t does not hold.
    template <class T> bool store(T& date) const
    {
        std::int64_t year = fields_[index(Field::kYear)];
        const std::int32_t century = fields_[index(Field::kCentury)];
        const std::int32_t yearOfCentury = fields_[index(Field::kYearOfCentury)];
        if (century != 0 || yearOfCentury != 0) {
            // Named by %C and %y, so %Y left the year 0. %C is the floored
            // century, %y the magnitude of the year's remainder by 100:
            // year -1 is century -1, year 01.
            constexpr std::int64_t kCentury = 100;
            year = (std::int64_t{century} * kCentury) +
                   (century < 0 && yearOfCentury != 0 ? kCentury - yearOfCentury : yearOfCentury);
            if (year < INT32_MIN || year > INT32_MAX) {
                return false;
            }
        }
        return setWhole(date, fields_[index(Field::kDay)], fields_[index(Field::kMonth)],
                        static_cast<std::int32_t>(year));
    }

private:
    // Conversions side by side: five at most, as none names a field twice.
    static constexpr std::size_t kMostAdjacent = 5;
    using Run = std::array<const Conversion*, kMostAdjacent>;

    // Whether the conversion at at, after a '%', is a field's.
    template <class LayoutChar> static bool isFieldAt(const LayoutChar* at)
    {
        const Conversion* conversion = conversionFor(*at);
        return conversion != nullptr && conversion->kind == Kind::kField;
    }

    // Reads a layout, noting the fields that its conversions name. One loop
    // over the layout, each character dispatched in place: split into
    // calls, it reads a date 4% slower. Small edits change g++'s code for
    // it by up to a seventh: measure each change with the bench presets.
    template <class LayoutChar>
    bool readLayout(const LayoutChar* at) // NOLINT(readability-function-cognitive-complexity)
    {
        for (; *at != LayoutChar(); ++at) {
            if (*at != LayoutChar('%')) {
                if (!isLayoutSpace(*at)) {
                    if (!reader_.take(CharT(*at))) {
                        return false;
                    }
                    continue;
                }
                while (reader_.takeSpace(ctype())) {
                }
                continue;
            }
            const Conversion* conversion = conversionFor(*++at);
            if (conversion == nullptr || !name(*conversion)) {
                return false;
            }
            bool matched = true;
            if (conversion->kind == Kind::kField) {
                if (at[1] != LayoutChar('%') || !isFieldAt(at + 2)) {
                    matched = readAlone(*conversion);
                } else {
                    Run run = {conversion};
                    std::size_t count = 1;
                    while (at[1] == LayoutChar('%') && isFieldAt(at + 2)) {
                        at += 2;
                        run[count] = conversionFor(*at);
                        if (!name(*run[count])) {
                            return false;
                        }
                        ++count;
                    }
                    matched = readRun(run, count);
                }
            } else if (conversion->kind == Kind::kChar) {
                matched = reader_.take(CharT(conversion->text[0]));
            } else if (conversion->kind == Kind::kSpace) {
                matched = reader_.takeSpace(ctype());
            } else if (conversion->kind == Kind::kOptionalSpace) {
                reader_.takeSpace(ctype());
            } else {
                // Named as a whole, its conversions name their fields again.
                named_ &= ~static_cast<unsigned>(
                    kNamesOf[static_cast<unsigned char>(conversion->letter)]);
                matched = readLayout(conversion->text);
            }
            if (!matched) {
                return false;
            }
        }
        return true;
    }

    // Notes the fields that the conversion names: false for one that names
    // a field again.
    bool name(const Conversion& conversion)
    {
        const unsigned names = kNamesOf[static_cast<unsigned char>(conversion.letter)];
        if ((named_ & names) != 0) {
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

    // A conversion with none beside it: a zero-padded field, %Y, %m and
    // %d, reads as the date's text reads its fields.
    bool readAlone(const Conversion& conversion)
    {
        if (conversion.pad == '0' && !conversion.signInWidth &&
            conversion.field != Field::kYearOfCentury) {
            return reader_.field(target(conversion.field), conversion.width);
        }
        return readRun({&conversion}, 1);
    }

    // 10 to the power of digits.
    static std::uint64_t powerOfTen(int digits)
    {
        std::uint64_t power = 1;
        for (int k = 0; k < digits; ++k) {
            power *= kBase;
        }
        return power;
    }

    // Reads a run of digits for the conversions run[0, count): all but the
    // first take exactly their width from its end, the first takes the rest,
    // with a '-' before it where its field may be negative, and its padding
    // before it where it is padded with other than '0'.
    bool readRun(const Run& run, std::size_t count)
    {
        const Conversion& first = *run[0];
        std::uint64_t laterPower = 1;
        for (std::size_t i = 1; i < count; ++i) {
            laterPower *= powerOfTen(run[i]->width);
        }
        const bool padded = first.pad != '0' && reader_.take(CharT(first.pad));
        const bool negative = first.field != Field::kYearOfCentury && !padded && reader_.take('-');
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
        if (!keepFirst(first, negative, padded, leadingZero, length, magnitude)) {
            return false;
        }
        for (std::size_t i = count; i-- > 1;) {
            const std::uint64_t power = powerOfTen(run[i]->width);
            const auto value = static_cast<std::int32_t>(later % power);
            later /= power;
            if (run[i]->pad != '0' && static_cast<std::uint64_t>(value) < power / kBase) {
                return false; // written padded, so not side by side
            }
            target(run[i]->field) = value;
        }
        return true;
    }

    // Checks the first field of a run, as its conversion writes it, and keeps it.
    bool keepFirst(const Conversion& conversion, bool negative, bool padded, bool leadingZero,
                   int length, std::uint64_t magnitude)
    {
        int digits = conversion.width;
        if (conversion.signInWidth && (negative || padded)) {
            --digits;
        }
        if (conversion.pad != '0') {
            digits = 1;
        }
        if (checkField(negative, leadingZero, length, magnitude, digits) != FieldText::kValue) {
            return false;
        }
        const auto value =
            static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                               : static_cast<std::int64_t>(magnitude));
        // Padding before a value shorter than the width, and only then.
        const bool isShort = !negative && magnitude < powerOfTen(conversion.width -
                                                                 (conversion.signInWidth ? 1 : 0));
        constexpr std::int32_t kLargestYearOfCentury = 99;
        if ((conversion.pad != '0' && padded != isShort) ||
            (conversion.field == Field::kYearOfCentury && value > kLargestYearOfCentury)) {
            return false;
        }
        target(conversion.field) = value;
        return true;
    }

    static constexpr std::size_t index(Field field)
    {
        return static_cast<std::size_t>(field);
    }

    // Where a field read is kept.
    std::int32_t& target(Field field)
    {
        return fields_[index(field)];
    }

    Reader<CharT, Traits> reader_;
    const std::ios_base& stream_;
    const std::ctype<CharT>* ctype_ = nullptr;
    unsigned named_ = 0;
    // The fields read, by Field.
    std::array<std::int32_t, index(Field::kYearOfCentury) + 1> fields_ = {};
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
        FormatReader<CharT, Traits> fields(in);
        const bool read = fields.read(format);
        if (fields.atEnd()) {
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
} // namespace data_detail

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

#endif // DATA_DATASTREAM_H
