// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATACHARS_H
#define DATA_DATACHARS_H

/// \file
/// A date's text, and to_chars and from_chars on char buffers.
///
/// A date's text is its year, month and day in decimal, joined by '-'. Each
/// field is zero-padded to four digits (the year) or two (the month and the
/// day), has no other leading zero, and is led by a '-' when negative, never
/// for zero: 2026-12-22, 0003-02-01, 0000-00-00, and for values no calendar
/// has, -0005-13-100 or 2147483647--2147483648-00. For years 0000 to 9999
/// that is ISO 8601's extended calendar date. Every date has one text, and
/// every text one date: reading takes exactly these texts and refuses any
/// other, 2026-2-3, 02026-02-03 and -0000-01-01 among them.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "Data.h"
#include "Sprawdka.h"

/// \cond DETAIL
// Puts a function in each caller's code, where a compiler would leave it a
// call of its own: a field's reader, and the layout walk's handler in
// DataStream.h. Kept defined for that header.
#if !defined(DATA_DETAIL_INLINE)
#if defined(_MSC_VER)
#define DATA_DETAIL_INLINE __forceinline
#else
#define DATA_DETAIL_INLINE inline __attribute__((always_inline))
#endif
#endif
/// \endcond

namespace data_detail {

constexpr int kYearDigits = 4;
constexpr int kMonthDigits = 2;
constexpr int kDayDigits = 2;
constexpr std::uint32_t kBase = 10;
constexpr std::uint32_t kHundred = kBase * kBase;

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
    if (length == digits) {
        // Its least digits, four at most, which any int32_t holds.
        return negative && magnitude == 0 ? FieldText::kNotText : FieldText::kValue;
    }
    if (length < digits || leadingZero) {
        return FieldText::kNotText;
    }
    // The magnitude of the smallest int32_t is one more than the largest's.
    const std::uint64_t limit = negative ? 2147483648U : 2147483647U;
    if (length > kMostDigits || magnitude > limit) {
        return FieldText::kTooLarge;
    }
    // Led by a digit other than 0, so no zero.
    return FieldText::kValue;
}

// The text of a date whose year is 0-9999 and month and day 0-99, the
// shape YYYY-MM-DD: where its month and its day start, and its length.
constexpr std::ptrdiff_t kShapeMonthAt = kYearDigits + 1;
constexpr std::ptrdiff_t kShapeDayAt = kShapeMonthAt + kMonthDigits + 1;
constexpr std::ptrdiff_t kShapeSize = kShapeDayAt + kDayDigits;

// Puts the two digits of value, 0-99, at out.
template <class CharT> void putPair(CharT* out, std::uint32_t value)
{
    const std::size_t pair = std::size_t{2} * value;
    out[0] = CharT(kDigitPairs[pair]);
    out[1] = CharT(kDigitPairs[pair + 1]);
}

// Writes the date's text at out when it has the shape, which takes no
// counting of digits; false, with nothing written, when it has not.
template <class CharT> bool writeShape(CharT* out, const Data& d)
{
    const auto year = static_cast<std::uint32_t>(Fields::rok(d));
    const auto month = static_cast<std::uint32_t>(Fields::miesiac(d));
    const auto day = static_cast<std::uint32_t>(Fields::dzien(d));
    if (year >= kHundred * kHundred || month >= kHundred || day >= kHundred) {
        return false; // negative values too, as unsigned
    }
    putPair(out, year / kHundred);
    putPair(out + 2, year % kHundred);
    out[kYearDigits] = CharT('-');
    putPair(out + kShapeMonthAt, month);
    out[kShapeDayAt - 1] = CharT('-');
    putPair(out + kShapeDayAt, day);
    return true;
}

// Up to a date's text, built from the left.
template <class CharT> class Text {
public:
    // Empty: view() shows only what put() writes.
    Text() = default; // NOLINT(cppcoreguidelines-pro-type-member-init)

    // The date's text.
    explicit Text(const Data& d)
    {
        if (writeShape(chars_.data(), d)) {
            size_ = static_cast<std::size_t>(kShapeSize);
        } else {
            putFields(d);
        }
    }

    // Puts the date's text field by field, as for a date that has not the
    // shape: a call of its own, so that the shape's few lines are all that
    // a caller of Text(d) inlines.
    void putFields(const Data& d)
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

// What pairAt gives for two characters that are not two digits: a bit that
// no value 0-99 has, so that it shows in values or-ed together.
constexpr std::uint32_t kNotPair = 128;

// The number that the two digits at at spell, or kNotPair.
template <class CharT> std::uint32_t pairAt(const CharT* at) noexcept
{
    using Traits = std::char_traits<CharT>;
    const auto tens = static_cast<std::uint32_t>(Traits::to_int_type(at[0]) - '0');
    const auto ones = static_cast<std::uint32_t>(Traits::to_int_type(at[1]) - '0');
    return tens < kBase && ones < kBase ? (tens * kBase) + ones : kNotPair;
}

// Where the year, the month and the day of a text that has each with its
// least digits begin in it.
struct FieldsAt {
    std::ptrdiff_t year;
    std::ptrdiff_t month;
    std::ptrdiff_t day;
};

// Reads the fields (year, month, day) of text, whose fields begin where at
// says, into fields: false, with fields as they were, where any is not its
// least digits. Such a field is a field's text whatever its digits.
template <class CharT>
bool readShapeFields(const CharT* text, const FieldsAt& at,
                     std::array<std::int32_t, 3>& fields) noexcept
{
    const std::uint32_t century = pairAt(text + at.year);
    const std::uint32_t yearOfCentury = pairAt(text + at.year + 2);
    const std::uint32_t month = pairAt(text + at.month);
    const std::uint32_t day = pairAt(text + at.day);
    if (((century | yearOfCentury | month | day) & kNotPair) != 0) {
        return false;
    }
    fields = {static_cast<std::int32_t>((century * kHundred) + yearOfCentury),
              static_cast<std::int32_t>(month), static_cast<std::int32_t>(day)};
    return true;
}

// Reads the shape YYYY-MM-DD from at, which has its kShapeSize characters,
// into fields (year, month, day): false, with fields as they were, for any
// other text.
inline bool readShape(const char* at, std::array<std::int32_t, 3>& fields) noexcept
{
    std::array<std::int32_t, 3> read = {};
    if (!readShapeFields(at, {0, kShapeMonthAt, kShapeDayAt}, read) || at[kYearDigits] != '-' ||
        at[kShapeDayAt - 1] != '-') {
        return false;
    }
    fields = read;
    return true;
}

constexpr bool isDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

// The character after the shape, where one follows it: a digit would
// make its day longer.
inline bool shapeEnds(const char* first, const char* last) noexcept
{
    return last - first == kShapeSize || !isDigit(first[kShapeSize]);
}

// Reads a field from source: an optional '-' and a run of digits, all of
// which it takes, checked as checkField checks them; value set where the
// run is the field's text. A source looks at its next character (digit():
// its value as a decimal digit, or -1 for any other character and for the
// end), takes it if it is c (take(c)), and takes a digit and looks at the
// character after it (nextDigit()).
template <class Source>
DATA_DETAIL_INLINE FieldText readField(Source& from, int digits, std::int32_t& value)
{
    // Read from a copy, which the compiler keeps in registers where a call
    // that the source makes may change any memory.
    Source source = from;
    const bool negative = source.take('-');
    int d = source.digit();
    if (d < 0) {
        from = source;
        return FieldText::kNotText;
    }
    const bool leadingZero = d == 0;
    // No int32_t has more than ten digits, so a longer run is refused
    // whatever its value, and the sum may wrap past them.
    std::uint64_t magnitude = 0;
    int length = 0;
    do {
        magnitude = (magnitude * kBase) + static_cast<std::uint64_t>(d);
        ++length;
        d = source.nextDigit();
    } while (d >= 0);
    from = source;
    const FieldText text = checkField(negative, leadingZero, length, magnitude, digits);
    if (text == FieldText::kValue) {
        value = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                                   : static_cast<std::int64_t>(magnitude));
    }
    return text;
}

// The characters [at, last), a source for readField.
class CharsSource {
public:
    CharsSource(const char* first, const char* last) noexcept : at_(first), last_(last) {}

    [[nodiscard]] const char* at() const noexcept
    {
        return at_;
    }

    bool take(char c) noexcept
    {
        if (at_ == last_ || *at_ != c) {
            return false;
        }
        ++at_;
        return true;
    }

    [[nodiscard]] int digit() const noexcept
    {
        return at_ != last_ && isDigit(*at_) ? *at_ - '0' : -1;
    }

    int nextDigit() noexcept
    {
        ++at_;
        return digit();
    }

private:
    const char* at_;
    const char* last_;
};

// from_chars for a T of any text: the date's text from first, as
// std::from_chars reads a number (see from_chars below).
template <class T>
std::from_chars_result readText(const char* first, const char* last, T& date) noexcept
{
    std::array<std::int32_t, 3> fields = {};
    bool tooLarge = false;
    CharsSource source(first, last);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i != 0 && !source.take('-')) {
            return {first, std::errc::invalid_argument};
        }
        switch (readField(source, kFieldDigits[i], fields[i])) {
        case FieldText::kNotText:
            return {first, std::errc::invalid_argument};
        case FieldText::kTooLarge:
            tooLarge = true;
            break;
        case FieldText::kValue:
            break;
        }
    }
    if (tooLarge || !setWhole(date, fields[2], fields[1], fields[0])) {
        return {source.at(), std::errc::result_out_of_range};
    }
    return {source.at(), std::errc{}};
}

// from_chars for a T: the shape where the text has it, read in the
// caller's code, and any other text by readText.
template <class T>
std::from_chars_result readChars(const char* first, const char* last, T& date) noexcept
{
    std::array<std::int32_t, 3> fields = {};
    if (last - first >= kShapeSize && shapeEnds(first, last) && readShape(first, fields)) {
        return {first + kShapeSize, setWhole(date, fields[2], fields[1], fields[0])
                                        ? std::errc{}
                                        : std::errc::result_out_of_range};
    }
    return readText(first, last, date);
}

// to_chars of a date that has not the shape (see to_chars below).
inline std::to_chars_result writeText(char* first, char* last, const Data& d) noexcept
{
    Text<char> text;
    text.putFields(d);
    const std::string_view chars = text.view();
    if (static_cast<std::size_t>(last - first) < chars.size()) {
        return {last, std::errc::value_too_large};
    }
    return {std::copy(chars.begin(), chars.end(), first), std::errc{}};
}

} // namespace data_detail

/// Writes the date's text to [first, last), as std::to_chars writes a number:
/// ptr past the text; or value_too_large with ptr == last, and the buffer's
/// contents unspecified, when the text does not fit.
inline std::to_chars_result to_chars(char* first, char* last, const Data& d) noexcept
{
    if (last - first >= data_detail::kShapeSize && data_detail::writeShape(first, d)) {
        return {first + data_detail::kShapeSize, std::errc{}};
    }
    return data_detail::writeText(first, last, d);
}

/// Reads a date's text from [first, last), as std::from_chars reads a number:
/// no white space skipped, exactly the texts that operator>> takes. ptr past
/// the text, d set; or d as it was and, for a text that has not the date's
/// form, invalid_argument with ptr == first, for a field beyond int32_t
/// result_out_of_range with ptr past the text.
inline std::from_chars_result from_chars(const char* first, const char* last, Data& d) noexcept
{
    return data_detail::readChars(first, last, d);
}

/// As for Data, and result_out_of_range too, with ptr past the text, for a
/// date that Sprawdka's setters would not take whole.
inline std::from_chars_result from_chars(const char* first, const char* last, Sprawdka& s) noexcept
{
    return data_detail::readChars(first, last, s);
}

#endif // DATA_DATACHARS_H
