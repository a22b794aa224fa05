// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATASTREAM_H
#define DATA_DATASTREAM_H

/// \file
/// Dates on char and wchar_t streams: operator<< and operator>> with the
/// date's text (DataChars.h), and from_stream with a layout (DataLayout.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <exception>
#include <ios>
#include <istream>
#include <locale>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Data.h"
#include "DataChars.h"
#include "DataLayout.h"
#include "DataLocale.h"
#include "DataShape.h"
#include "Sprawdka.h"

/// \cond DETAIL
// Keeps a function out of its callers' code, where it would only weigh on
// their common path; undefined at the end of this header.
#if defined(_MSC_VER)
#define DATA_DETAIL_NOINLINE __declspec(noinline)
#else
#define DATA_DETAIL_NOINLINE __attribute__((noinline))
#endif
/// \endcond

namespace data_detail {

// The characters of a stream buffer, one at a time, as an extractor takes
// them: what it looks at stays in the buffer until it takes it. It looks at
// the character after each one it takes, but the last of a read, so that a
// read which ends at a character asks the buffer for nothing more.
template <class CharT, class Traits> class Reader {
public:
    explicit Reader(std::basic_streambuf<CharT, Traits>& buffer)
        : buffer_(&buffer), next_(buffer.sgetc())
    {
    }

    // Whether the input was seen to end.
    [[nodiscard]] bool atEnd() const
    {
        return Traits::eq_int_type(next_, Traits::eof());
    }

    // The next character, looked at, or eof.
    [[nodiscard]] typename Traits::int_type next() const
    {
        return next_;
    }

    // Takes the next character, and looks at the one after it.
    void skip()
    {
        advance(false);
    }

    // Hands back the count characters taken last, as far as the buffer
    // takes them back: whether it took all.
    bool putBack(std::size_t count)
    {
        for (; count > 0; --count) {
            if (Traits::eq_int_type(buffer_->sungetc(), Traits::eof())) {
                return false;
            }
        }
        next_ = buffer_->sgetc();
        return true;
    }

    // Whether the next character is c.
    [[nodiscard]] bool at(CharT c) const
    {
        // No character's int_type is eof's.
        return Traits::eq_int_type(next_, Traits::to_int_type(c));
    }

    // Takes the next character if it is c; last: it is the read's last.
    bool take(CharT c, bool last = false)
    {
        if (!at(c)) {
            return false;
        }
        advance(last);
        return true;
    }

    // Takes the next character if it is white space in ctype's sense.
    bool takeSpace(const std::ctype<CharT>& ctype, bool last = false)
    {
        if (atEnd() || !ctype.is(std::ctype_base::space, Traits::to_char_type(next_))) {
            return false;
        }
        advance(last);
        return true;
    }

    // Takes the next character if it is a decimal digit, and gives its
    // value, or -1.
    int takeDigit()
    {
        const int d = digit(next_);
        if (d >= 0) {
            next_ = buffer_->snextc();
        }
        return d;
    }

    // The next character's value as a decimal digit, or -1: readField's
    // look.
    [[nodiscard]] int digit() const
    {
        return digit(next_);
    }

    // Takes the next character, a digit, and gives the value of the one
    // after it as a decimal digit, or -1: readField's step.
    int nextDigit()
    {
        next_ = buffer_->snextc();
        return digit(next_);
    }

    // Reads a field (readField): true, with value set, when the run is the
    // field's text.
    DATA_DETAIL_INLINE bool field(std::int32_t& value, int digits)
    {
        return readField(*this, digits, value) == FieldText::kValue;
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

    // Takes the next character, which was looked at, and looks at the one
    // after it unless it is the read's last. The last leaves next_ as it
    // was, which is no end: a read that ends at a character has not seen
    // the end of the input.
    void advance(bool last)
    {
        if (last) {
            buffer_->sbumpc();
        } else {
            next_ = buffer_->snextc();
        }
    }

    std::basic_streambuf<CharT, Traits>* buffer_;
    typename Traits::int_type next_;
};

// Hands back to the buffer the count characters at taken, last first.
template <class CharT, class Traits>
void putBack(std::basic_streambuf<CharT, Traits>& buffer, const CharT* taken, std::streamsize count)
{
    while (count > 0) {
        buffer.sputbackc(taken[--count]);
    }
}

// Takes the shape YYYY-MM-DD into fields (year, month, day) when the
// buffer's get area holds it and the character after it, and the day ends
// there: true, or false with the stream as it was. The characters are taken
// at once, the one after them handed back at once, and all of them when
// they are not the shape: within the get area, neither asks the buffer for
// more. (A buffer whose in_avail counts characters that it has not yet
// read hands them back as its pbackfail can.)
template <class CharT, class Traits>
bool takeShape(std::basic_streambuf<CharT, Traits>& buffer, std::array<std::int32_t, 3>& fields)
{
    constexpr std::streamsize kTaken = kShapeSize + 1;
    if (buffer.in_avail() < kTaken) {
        return false;
    }
    std::array<CharT, kTaken> taken = {};
    const std::streamsize count = buffer.sgetn(taken.data(), kTaken);
    if (count != kTaken) {
        putBack(buffer, taken.data(), count);
        return false;
    }
    buffer.sungetc();
    std::array<char, kTaken> chars = {};
    if constexpr (std::is_same_v<CharT, char>) {
        chars = taken;
    } else {
        // What is not ASCII is no character of the shape.
        constexpr typename Traits::int_type kLargestAscii = 0x7F;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const typename Traits::int_type code = Traits::to_int_type(taken[i]);
            chars[i] = code >= 0 && code <= kLargestAscii ? static_cast<char>(code) : '\0';
        }
    }
    if (shapeEnds(chars.data(), chars.data() + chars.size()) && readShape(chars.data(), fields)) {
        return true;
    }
    putBack(buffer, taken.data(), kShapeSize);
    return false;
}

// Takes the text of a format's shape, shapeOf's, into fields (year, month,
// day) when the buffer's get area holds it: true, or false with the stream
// as it was, as takeShape takes YYYY-MM-DD. A text whose last field ends it
// is taken with the character after it, which is handed back.
template <class CharT, class Traits>
bool takeShapeOf(std::basic_streambuf<CharT, Traits>& buffer, const LayoutShape<CharT>& shape,
                 std::array<std::int32_t, 3>& fields)
{
    const std::size_t made = lastShape<CharT>().made;
    const auto size = static_cast<std::streamsize>(shape.size());
    if (buffer.in_avail() < size) {
        return false;
    }
    // Only what sgetn fills is read.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
    std::array<CharT, LayoutShape<CharT>::kMostText> taken;
    const std::streamsize count = buffer.sgetn(taken.data(), size);
    if (count == size && lastShape<CharT>().made == made && shape.read(taken.data(), fields)) {
        if (shape.endsWithField()) {
            putBack(buffer, taken.data() + size - 1, 1);
        }
        return true;
    }
    putBack(buffer, taken.data(), count);
    return false;
}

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
    template <class LayoutChar> bool read(const LayoutChar* format)
    {
        if (!readLayout(format, true, Dialect::kFormatter)) {
            return false;
        }
        // The date by its fields, and a weekday besides; or by its ISO week.
        const unsigned iso = kNamesIsoYear | kNamesIsoWeek;
        return (named_ & kNamesDate) == kNamesDate ? (named_ & iso) == 0 : namesDateOtherwise();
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
            // year -1 is century -1, year 01. The C library's %Ey and %Oy
            // are the floored remainder: year -1 is 99.
            constexpr std::int64_t kCentury = 100;
            const bool magnitude = (named_ & kNamesFlooredYear) == 0;
            year = (std::int64_t{century} * kCentury) +
                   (century < 0 && yearOfCentury != 0 && magnitude ? kCentury - yearOfCentury
                                                                   : yearOfCentury);
            if (year < INT32_MIN || year > INT32_MAX) {
                return false;
            }
        }
        if ((named_ & (kNamesCalendar | kNamesEra)) != 0) {
            return storeCalendarDay(date, year);
        }
        return setWhole(date, fields_[index(Field::kDay)], fields_[index(Field::kMonth)],
                        static_cast<std::int32_t>(year));
    }

private:
    // Whether what read read names the date by its ISO week, or by its
    // fields once a year of an era names the year.
    bool namesDateOtherwise()
    {
        if ((named_ & (kNamesDate | kNamesIsoDate)) == kNamesIsoDate) {
            return true;
        }
        return (named_ & kNamesYearOfEra) != 0 && namesYearByEra() &&
               (named_ & kNamesDate) == kNamesDate &&
               (named_ & (kNamesIsoYear | kNamesIsoWeek)) == 0;
    }

    // store for a day named by its ISO week or its day of the year, or read
    // with a conversion that needs a calendar date: a call of its own, out
    // of the common path.
    template <class T> DATA_DETAIL_NOINLINE bool storeCalendarDay(T& date, std::int64_t year) const
    {
        CalendarDay day = {year, fields_[index(Field::kMonth)], fields_[index(Field::kDay)]};
        if (((named_ & kNamesCalendar) != 0 && !calendarDay(day)) || day.year < INT32_MIN ||
            day.year > INT32_MAX) {
            return false;
        }
        // A year of an era names a day of it, as the locale writes no other so.
        if ((named_ & kNamesEra) != 0 &&
            !localeForms().holds(*era_, {day.year, day.month, day.day})) {
            return false;
        }
        return setWhole(date, day.day, day.month, static_cast<std::int32_t>(day.year));
    }

    // What a weekday's name that two weekdays have names: either.
    static constexpr std::int32_t kAnyWeekday = -2;

    // The weekday read, 0 for Sunday to 6, -1 for %u out of 1-7, or
    // kAnyWeekday.
    [[nodiscard]] std::int32_t weekdayRead() const
    {
        const std::int32_t iso = fields_[index(Field::kIsoWeekday)];
        if ((named_ & kNamesIsoWeekday) != 0) {
            return iso >= 1 && iso <= kDaysInWeek ? iso % kDaysInWeek : -1;
        }
        return fields_[index(Field::kWeekday)];
    }

    // Makes day the day that the fields read name where they name it by
    // its ISO week or its day of the year, and checks it against a weekday
    // read: false where they name none, or one that the weekday is not, or,
    // read with a conversion that needs one, no calendar date.
    [[nodiscard]] bool calendarDay(CalendarDay& day) const
    {
        const std::int32_t readWeekday = weekdayRead();
        if ((named_ & kNamesIsoWeek) != 0) {
            const std::int64_t isoYear = fields_[index(Field::kIsoYear)];
            const std::int32_t week = fields_[index(Field::kIsoWeek)];
            if (week < 1 || week > isoWeeksIn(isoYear) || readWeekday < 0) {
                return false;
            }
            day = isoWeekDay(isoYear, week, isoWeekday(readWeekday));
            return true;
        }
        if ((named_ & kNamesDayOfYear) != 0) {
            const std::int32_t yearDay = fields_[index(Field::kDayOfYear)];
            if (yearDay < 1 || yearDay > daysInYear(day.year)) {
                return false;
            }
            day = dayOfYearIn(day.year, yearDay);
        }
        return isCalendarDate(day.year, day.month, day.day) &&
               ((named_ & kNamesWeekday) == 0 ||
                weekday(day.year, day.month, day.day) == readWeekday || readWeekday == kAnyWeekday);
    }

    // Conversions side by side: at most every field that from_stream reads,
    // as none names a field twice; and the digits that all of them take.
    static constexpr std::size_t kMostAdjacent = [] {
        std::size_t count = 0;
        for (const Conversion& c : kConversions) {
            count += c.kind == Kind::kField && c.read ? 1 : 0;
        }
        return count;
    }();
    static constexpr int kMostWidths = [] {
        int digits = 0;
        for (const Conversion& c : kConversions) {
            digits += c.kind == Kind::kField && c.read ? c.width : 0;
        }
        return digits;
    }();
    using Run = std::array<const Conversion*, kMostAdjacent>;

    // The digits that a run's conversions take, at most: ten for its first
    // field, and the widths of the later ones.
    static constexpr int kMostRunDigits = kMostDigits + kMostWidths;

    // The part of a run of conversions that one run of digits holds: its
    // first conversion, that one's sign and the digits it is written with,
    // at least, and the digits. Of a longer run it keeps one digit more
    // than the conversions take, which leaves the first field more digits
    // than an int32_t has, so it is refused.
    struct Part {
        const Conversion* first = nullptr;
        bool negative = false;
        int least = 0;
        std::array<std::uint8_t, static_cast<std::size_t>(kMostRunDigits) + 1> digits = {};
        int length = 0;
    };

public:
    // walkLayout's handler (readLayout): reads each element of a layout as
    // the walk hands it, and notes the fields that its conversions name.
    // Fields side by side are one run of digits, split from its end: it
    // keeps a field that a '%' follows until the element after it, which
    // goes on with the run or reads it, as does a '%' that stops the walk.
    // A zero-padded field alone is read as a field of the date's text. Its
    // calls go in the walk's code (DATA_DETAIL_INLINE): left calls of their
    // own, each costs a read of %d %m %Y up to 80 instructions.
    template <class LayoutChar> DATA_DETAIL_INLINE bool literal(LayoutChar c, Next next)
    {
        if (count_ != 0 && !readFields()) {
            return false;
        }
        // The white space that a space took may be the padding of a
        // conversion right after it.
        tookSpace_ = isLayoutSpace(c) && takeSpaces();
        return isLayoutSpace(c) || reader_.take(CharT(c), isLast(next));
    }

    DATA_DETAIL_INLINE bool conversion(const Conversion& plain, char modifier, Next next)
    {
        // The common ones: a zero-padded field alone, read as a field of
        // the date's text, and a name.
        if (count_ == 0 && modifier == '\0') {
            if (plain.readsAsText && next != Next::kConversion) {
                tookSpace_ = false;
                return name(plain) && reader_.field(target(plain.field), digitsOf(plain));
            }
            if (plain.kind == Kind::kName && plain.read) {
                tookSpace_ = false;
                return name(plain) && readName(plain);
            }
        }
        return readConversion(plain, modifier, next);
    }

    // The fields kept are read up to the '%' that stops the walk.
    template <class LayoutChar> void unknown(LayoutChar /*letter*/)
    {
        if (count_ != 0) {
            readFields();
        }
    }

private:
    // The row that from_stream reads a conversion by after modifier: its
    // own without one, unpadded after '-', by the locale's forms after
    // E or O.
    static const Conversion& rowOf(const Conversion& conversion, char modifier)
    {
        const auto i = static_cast<std::size_t>(&conversion - kConversions.data());
        if (modifier == '\0') {
            return conversion;
        }
        return modifier == '-' ? kUnpaddedConversions[i] : kModifiedConversions[i];
    }

    // Whether a field goes on the run kept: where the stream's locale
    // writes it in decimal digits.
    bool joins(const Conversion& conversion, char modifier)
    {
        return conversion.read && conversion.kind == Kind::kField &&
               (!isModified(conversion) || readsAsDigits(modifier));
    }

    // Whether an element that next follows ends the read.
    [[nodiscard]] bool isLast(Next next) const
    {
        return final_ && next == Next::kEnd;
    }

    // Reads the conversion plain after modifier, by its row, or keeps it
    // where it is a field.
    DATA_DETAIL_NOINLINE bool readConversion(const Conversion& plain, char modifier, Next next)
    {
        const Conversion& row = rowOf(plain, modifier);
        if (count_ != 0 && joins(row, modifier)) {
            run_[count_++] = &row;
            return name(row) && (next == Next::kConversion || readFields());
        }
        if (count_ != 0 && !readFields()) {
            return false;
        }
        const bool padTaken = std::exchange(tookSpace_, false);
        if (!row.read || !name(row)) {
            return false;
        }
        if (row.kind != Kind::kField) {
            return readOther(row, modifier, isLast(next));
        }
        run_[0] = &row;
        count_ = 1;
        modifier_ = modifier;
        padTaken_ = padTaken;
        return next == Next::kConversion || readFields();
    }

    // Reads the fields kept, and keeps none.
    DATA_DETAIL_NOINLINE bool readFields()
    {
        return readFieldsFrom(0, std::exchange(count_, 0));
    }

    // Reads the fields run_[start, count): the first by the locale's
    // forms after a modifier, where it has them, and the rest as a run.
    bool readFieldsFrom(std::size_t start, std::size_t count)
    {
        const Conversion& first = *run_[start];
        if (start + 1 == count && first.readsAsText) {
            return reader_.field(target(first.field), digitsOf(first));
        }
        if (start == 0 && isModified(first)) {
            const ByLocale byForms = readModified(first, modifier_);
            if (byForms != ByLocale::kInDigits) {
                return byForms == ByLocale::kRead && (count == 1 || readFieldsFrom(1, count));
            }
        }
        return readRun(run_, start, count, start == 0 && padTaken_);
    }

    // Reads a conversion other than a field.
    bool readOther(const Conversion& conversion, char modifier, bool last)
    {
        switch (conversion.kind) {
        case Kind::kName:
            return readName(conversion);
        case Kind::kChar:
            return reader_.take(CharT(conversion.text[0]), last);
        case Kind::kSpace:
            return reader_.takeSpace(ctype(), last);
        case Kind::kOptionalSpace:
            reader_.takeSpace(ctype(), last);
            return true;
        default:
            if (conversion.localized) {
                return readLocalized(conversion, modifier, last);
            }
            // Its conversions name its fields again.
            named_ &= ~conversion.names;
            return readLayout(conversion.text, last, dialect_);
        }
    }

    // Reads a layout of dialect; final: it ends the format.
    template <class LayoutChar>
    bool readLayout(const LayoutChar* layout, bool final, Dialect dialect)
    {
        const bool outerFinal = std::exchange(final_, final);
        const Dialect outerDialect = std::exchange(dialect_, dialect);
        tookSpace_ = false;
        const bool matched = walkLayout(layout, LayoutEnd(), *this, dialect) == LayoutEnd();
        tookSpace_ = false;
        final_ = outerFinal;
        dialect_ = outerDialect;
        return matched;
    }

    // The digits that a field alone is written with, at least: in the C
    // library's layouts, one where the C library writes it unpadded.
    [[nodiscard]] int digitsOf(const Conversion& conversion) const
    {
        return dialect_ == Dialect::kCLibrary && conversion.inLocale == InLocale::kUnpadded
                   ? 1
                   : conversion.width;
    }

    // Takes the white space that a space of a layout matches, any or none:
    // whether it took some.
    bool takeSpaces()
    {
        bool took = false;
        while (reader_.takeSpace(ctype())) {
            took = true;
        }
        return took;
    }

    // The conversions as a modifier reads them: by the locale's forms,
    // never as a field alone.
    static constexpr std::array<Conversion, kConversions.size()> kModifiedConversions = [] {
        std::array<Conversion, kConversions.size()> rows = kConversions;
        for (Conversion& row : rows) {
            row.readsAsText = false;
        }
        return rows;
    }();

    // The fields after a '-', as the C library's date layouts have them
    // (%-d): with no padding, and no leading zero.
    static constexpr std::array<Conversion, kConversions.size()> kUnpaddedConversions = [] {
        std::array<Conversion, kConversions.size()> rows = kConversions;
        for (Conversion& row : rows) {
            row.readsAsText = false;
            row.width = 1;
            row.pad = '0';
        }
        return rows;
    }();

    // Whether a field, after a modifier, is read unpadded as the C library
    // writes it as well as padded as the formatter does: without one, only
    // as the formatter writes it.
    static bool isUnpadded(const Conversion& conversion)
    {
        return conversion.inLocale == InLocale::kUnpadded && isModified(conversion);
    }

    // Keeps value, read for the conversion, in its field.
    void keep(const Conversion& conversion, std::int32_t value)
    {
        target(conversion.field) = value;
        if (conversion.inLocale == InLocale::kFloored && isModified(conversion)) {
            named_ |= kNamesFlooredYear;
        }
    }

    // Whether the conversion was read after a modifier.
    static bool isModified(const Conversion& conversion)
    {
        return &conversion == &kModifiedConversions[conversionIndex(conversion.letter)];
    }

    // How readModified read a field.
    enum class ByLocale : std::uint8_t {
        kRead,     // by the locale's forms
        kFailed,   // as far as they matched
        kInDigits, // not: it is written in decimal digits, as without the modifier
    };

    static ByLocale byLocale(bool matched)
    {
        return matched ? ByLocale::kRead : ByLocale::kFailed;
    }

    // Reads a field after a modifier as the stream's locale writes it: an
    // era's year, name or year of the era where the locale has eras, or one
    // of the locale's own digits where it has them.
    DATA_DETAIL_NOINLINE ByLocale readModified(const Conversion& conversion, char modifier)
    {
        const LocaleForms<CharT>& forms = localeForms();
        if (modifier == 'O' && forms.hasOwnDigits()) {
            return byLocale(readOwnDigits(forms, conversion));
        }
        const bool eras = modifier == 'E' && !forms.eras().empty();
        if (eras && conversion.field == Field::kYearOfCentury) {
            return byLocale(readYearOfEra());
        }
        if (eras && conversion.field != Field::kMonth && conversion.field != Field::kDay) {
            const bool whole = conversion.field == Field::kYear;
            const std::vector<Era<CharT>>& all = forms.eras();
            const PatternRead matched = readPattern<CharT, Traits>(
                all.size(),
                [&all, whole](std::size_t i) -> const Pattern<CharT>& {
                    return whole ? all[i].year : all[i].name;
                },
                reader_);
            if (matched.index != kMostPatterns) {
                era_ = &all[matched.index];
                if (whole) {
                    return byLocale(yearOfEraIs(matched.number, era_->year.numbered));
                }
                return byLocale((named_ & kNamesYearOfEra) == 0 || eraYearIsRead());
            }
            if (matched.took) {
                return ByLocale::kFailed;
            }
        }
        // A year that no era holds is written as without the modifier.
        return ByLocale::kInDigits;
    }

    // Whether the stream's locale writes a field after the modifier in
    // decimal digits, as without it.
    bool readsAsDigits(char modifier)
    {
        const LocaleForms<CharT>& forms = localeForms();
        return modifier == 'O' ? !forms.hasOwnDigits() : forms.eras().empty();
    }

    // Reads a year of an era (%Ey), which the era's name read before it, or
    // the locale's one way of numbering them, makes a year. It names the
    // year where only that way does.
    bool readYearOfEra()
    {
        // A number alone, as an era's year is written without its name.
        static const Pattern<CharT> kNumber = {{}, true, {}};
        const PatternRead matched = readPattern<CharT, Traits>(
            1, [](std::size_t) -> const Pattern<CharT>& { return kNumber; }, reader_);
        if (matched.index != 0 || matched.number > INT32_MAX) {
            return false;
        }
        target(Field::kYearOfCentury) = static_cast<std::int32_t>(matched.number);
        // Or a year of the century, where the era's name is a century's.
        named_ |= kNamesYearOfEra | kNamesFlooredYear;
        return era_ == nullptr || eraYearIsRead();
    }

    // Makes the year the year of the era read, which waited for the era.
    bool eraYearIsRead()
    {
        named_ &= ~kNamesYearOfEra;
        return yearOfEraIs(std::exchange(target(Field::kYearOfCentury), 0), true);
    }

    // Whether a year of an era that waits for its era names the year, as it
    // does where the locale's eras all number the years alike: then named.
    DATA_DETAIL_NOINLINE bool namesYearByEra()
    {
        if ((named_ & (kNamesYearOfEra | kNamesCentury)) != kNamesYearOfEra) {
            return false;
        }
        const LocaleForms<CharT>& forms = localeForms();
        if (!forms.numbersAlike()) {
            return false;
        }
        era_ = &forms.eras().front();
        named_ |= kNamesCentury;
        return eraYearIsRead();
    }

    // Makes the year the one that yearOfEra is of the era read, or its first
    // where not numbered: false where an int32_t does not hold it.
    bool yearOfEraIs(std::int64_t yearOfEra, bool numbered)
    {
        const std::int64_t year = era_->yearOf(numbered ? yearOfEra : era_->offset);
        if (year < INT32_MIN || year > INT32_MAX) {
            return false;
        }
        target(Field::kYear) = static_cast<std::int32_t>(year);
        named_ |= kNamesEra;
        return true;
    }

    // Reads a field in the locale's own digits, 0 to 99.
    bool readOwnDigits(const LocaleForms<CharT>& forms, const Conversion& conversion)
    {
        const PatternRead matched = readPattern<CharT, Traits>(
            kMostPatterns,
            [&forms](std::size_t i) -> const Pattern<CharT>& { return forms.digit(i); }, reader_);
        if (matched.index == kMostPatterns ||
            static_cast<std::int32_t>(matched.index) > conversion.largest) {
            return false;
        }
        keep(conversion, static_cast<std::int32_t>(matched.index));
        return true;
    }

    // The eras and digits of the stream's locale, made once for each locale
    // that a thread reads them in, one after another.
    [[nodiscard]] const LocaleForms<CharT>& localeForms() const
    {
        thread_local std::optional<LocaleForms<CharT>> made;
        const std::locale locale = stream_.getloc();
        if (!made || !made->isOf(locale)) {
            made.emplace(locale);
        }
        return *made;
    }

    // Reads what the stream's locale writes for the conversion: a name, or
    // its layout (%x), whose conversions name the fields again. A call of
    // its own, so that the names and the layout's text stay out of the
    // frame of every read.
    DATA_DETAIL_NOINLINE bool readLocalized(const Conversion& conversion, char modifier, bool final)
    {
        named_ &= ~conversion.names;
        const std::basic_string<CharT> layout = localeLayout(conversion.letter, modifier);
        return readLayout(layout.c_str(), final, Dialect::kCLibrary);
    }

    // The most names that readName chooses among: each month's whole and
    // abbreviated.
    static constexpr std::size_t kMostNames = std::size_t{2} * kMonthsInYear;
    static_assert(kMostNames <= 32, "a set of names is the bits of a uint32_t");
    using Names = std::array<std::basic_string<CharT>, kMostNames>;

    // Names by their index, count of them; chain: each of them begins the
    // longest, as an abbreviation often begins its whole name.
    struct Live {
        std::array<std::uint8_t, kMostNames> at;
        std::size_t count;
        bool chain;
        std::uint8_t longest; // where chain is set
    };

    // The characters that have a table entry below: one byte's worth.
    static constexpr std::size_t kTabled = 256;

    // A locale's names, made once: each in lower case, and for each
    // character of one byte, its lower case and the names that it begins.
    class LocaleNames {
    public:
        LocaleNames(const std::locale& locale, bool months)
            : locale_(locale), folding_(&std::use_facet<std::ctype<CharT>>(locale)),
              count_(months ? kMonthsInYear : kDaysInWeek)
        {
            std::tm t = {};
            for (std::size_t i = 0; i < count_; ++i) {
                (months ? t.tm_mon : t.tm_wday) = static_cast<int>(i);
                names_[i] = localized<CharT>(locale, t, months ? 'B' : 'A', '\0');
                names_[i + count_] = localized<CharT>(locale, t, months ? 'b' : 'a', '\0');
            }
            for (std::size_t k = 0; k < kMostNames; ++k) {
                folding_->tolower(names_[k].data(), names_[k].data() + names_[k].size());
                views_[k] = unpadded(names_[k]);
            }
            for (std::size_t k = 0; k < kMostNames; ++k) {
                for (std::size_t j = 0; j < kMostNames; ++j) {
                    const bool isPrefix = views_[k].substr(0, views_[j].size()) == views_[j];
                    beginnings_[k] |= isPrefix ? std::uint32_t{1} << j : 0;
                }
            }
            for (std::size_t code = 0; code < kTabled; ++code) {
                const auto c = static_cast<CharT>(code);
                folded_[code] = folding_->tolower(c);
                byFirst_[code] = scanFor(c);
            }
            for (std::size_t k = 0; k < 2 * count_; ++k) {
                values_[k] = valueOf(k, months);
            }
        }

        // Made in place, as views_ look into names_.
        LocaleNames(const LocaleNames&) = delete;
        LocaleNames& operator=(const LocaleNames&) = delete;
        LocaleNames(LocaleNames&&) = delete;
        LocaleNames& operator=(LocaleNames&&) = delete;
        ~LocaleNames() = default;

        [[nodiscard]] bool isOf(const std::locale& locale) const
        {
            return locale_ == locale;
        }

        [[nodiscard]] std::basic_string_view<CharT> operator[](std::size_t k) const
        {
            return views_[k];
        }

        // Whether a name is written after or before white space, which the
        // names here go without.
        [[nodiscard]] bool isPadded() const
        {
            return padded_;
        }

        // How many months or weekdays there are: the names' indices are
        // each one's whole name, from 0, then its abbreviated one.
        // The month, 1-12, or the weekday, 0-6 from Sunday, that the name
        // of index k names, or kAnyWeekday.
        [[nodiscard]] std::int32_t value(std::size_t k) const
        {
            return values_[k];
        }

        [[nodiscard]] std::size_t count() const
        {
            return count_;
        }

        // c in lower case.
        [[nodiscard]] CharT fold(CharT c) const
        {
            const auto code = static_cast<std::make_unsigned_t<typename Traits::int_type>>(
                Traits::to_int_type(c));
            return code < kTabled ? folded_[code] : folding_->tolower(c);
        }

        // The names whose first character is folded, a character in lower case.
        [[nodiscard]] Live startingWith(CharT folded) const
        {
            const auto code = static_cast<std::make_unsigned_t<typename Traits::int_type>>(
                Traits::to_int_type(folded));
            return code < kTabled ? byFirst_[code] : scanFor(folded);
        }

    private:
        // The name without the white space that the locale pads it with,
        // as zh_TW's " 1月" and et_EE's "mai  " are, which sets padded_.
        std::basic_string_view<CharT> unpadded(std::basic_string_view<CharT> name)
        {
            while (!name.empty() && folding_->is(std::ctype_base::space, name.front())) {
                name.remove_prefix(1);
                padded_ = true;
            }
            while (!name.empty() && folding_->is(std::ctype_base::space, name.back())) {
                name.remove_suffix(1);
                padded_ = true;
            }
            return name;
        }

        // What the name of index k names: whole names first, then the
        // abbreviated ones. A weekday's name that another's is too (fy_NL's
        // Sn) names either.
        [[nodiscard]] std::int32_t valueOf(std::size_t k, bool months) const
        {
            const auto place = static_cast<std::int32_t>(k % count_);
            if (months) {
                return place + 1;
            }
            for (std::size_t j = 0; j < 2 * count_; ++j) {
                if (j % count_ != k % count_ && views_[j] == views_[k]) {
                    return kAnyWeekday;
                }
            }
            return place;
        }

        // Sets live.chain, and where it is set live.longest.
        void chainUp(Live& live) const
        {
            std::uint32_t all = 0;
            std::size_t longest = live.at[0];
            for (std::size_t i = 0; i < live.count; ++i) {
                const std::size_t k = live.at[i];
                all |= std::uint32_t{1} << k;
                longest = views_[k].size() > views_[longest].size() ? k : longest;
            }
            live.chain = live.count != 0 && (all & ~beginnings_[longest]) == 0;
            live.longest = static_cast<std::uint8_t>(longest);
        }

        [[nodiscard]] Live scanFor(CharT first) const
        {
            Live live = {};
            for (std::size_t k = 0; k < 2 * count_; ++k) {
                if (!views_[k].empty() && views_[k][0] == first) {
                    live.at[live.count++] = static_cast<std::uint8_t>(k);
                }
            }
            chainUp(live);
            return live;
        }

        std::locale locale_;
        const std::ctype<CharT>* folding_; // locale_'s, which keeps it
        std::size_t count_;
        Names names_;
        std::array<std::basic_string_view<CharT>, kMostNames> views_;
        // For each name, the names that begin it, itself among them, as bits.
        std::array<std::uint32_t, kMostNames> beginnings_ = {};
        std::array<CharT, kTabled> folded_ = {};
        std::array<Live, kTabled> byFirst_ = {};
        std::array<std::int32_t, kMostNames> values_ = {};
        bool padded_ = false;
    };

    // The names in the stream's locale, made once for each locale that a
    // thread reads names in, one after another: a read then costs the scan
    // of its names and a comparison of two locales.
    [[nodiscard]] const LocaleNames& localeNames(bool months) const
    {
        thread_local std::array<std::optional<LocaleNames>, 2> made;
        std::optional<LocaleNames>& those = made[months ? 0 : 1];
        const std::locale locale = stream_.getloc();
        if (!those || !those->isOf(locale)) {
            those.emplace(locale, months);
        }
        return *those;
    }

    // The name of live, a chain, that is length long, or kMostNames.
    static std::size_t shorterOf(const LocaleNames& names, const Live& live, std::size_t length)
    {
        std::size_t found = kMostNames;
        for (std::size_t i = 0; i < live.count; ++i) {
            found = names[live.at[i]].size() == length ? live.at[i] : found;
        }
        return found;
    }

    // Where what reading a name took past the longest whole name that it
    // began is part of one character, a multibyte one in the stream's
    // locale whose first bytes go on with a longer name (ug_CN's چ before
    // ،), hands that part back and gives that name, which then ends at a
    // character as on a wchar_t stream; otherwise kMostNames. text: the
    // live names' text, as far as it was taken.
    DATA_DETAIL_NOINLINE std::size_t
    handBackPart(const LocaleNames& names, std::basic_string_view<CharT> text, std::size_t taken)
    {
        if constexpr (std::is_same_v<CharT, char>) {
            std::size_t found = kMostNames;
            for (std::size_t k = 0; k < 2 * names.count(); ++k) {
                const std::string_view candidate = names[k];
                if (!candidate.empty() && candidate.size() < taken &&
                    text.substr(0, candidate.size()) == candidate &&
                    (found == kMostNames || candidate.size() > names[found].size())) {
                    found = k;
                }
            }
            if (found == kMostNames) {
                return kMostNames;
            }
            const std::string_view part =
                text.substr(names[found].size(), taken - names[found].size());
            const auto& codecvt =
                std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(stream_.getloc());
            // No whole character of it converts.
            std::mbstate_t state = {};
            std::array<wchar_t, 1> character = {};
            const char* partNext = nullptr;
            wchar_t* characterNext = nullptr;
            codecvt.in(state, part.data(), part.data() + part.size(), partNext, character.data(),
                       character.data() + 1, characterNext);
            const bool whole = characterNext != character.data();
            return !whole && reader_.putBack(part.size()) ? found : kMostNames;
        } else {
            static_cast<void>(names);
            static_cast<void>(text);
            static_cast<void>(taken);
            return kMostNames;
        }
    }

    // Reads a month's or a weekday's name in the stream's locale, whole or
    // abbreviated, in any case: the longest that the text spells, taken a
    // character at a time while some name goes on with it. Fails where what
    // was taken is no whole name.
    bool readName(const Conversion& conversion)
    {
        const bool months = (conversion.names & kNamesMonth) != 0;
        const LocaleNames& names = localeNames(months);
        if (reader_.atEnd()) {
            return false;
        }
        // The names that the text taken so far begins.
        Live live = names.startingWith(names.fold(Traits::to_char_type(reader_.next())));
        std::size_t length = 1;
        std::size_t found = kMostNames;
        for (; live.count > 1 && !live.chain; ++length) {
            reader_.skip();
            found = kMostNames;
            const bool more = !reader_.atEnd();
            const CharT next = more ? names.fold(Traits::to_char_type(reader_.next())) : CharT();
            std::size_t kept = 0;
            for (std::size_t i = 0; i < live.count; ++i) {
                const std::size_t k = live.at[i];
                if (names[k].size() == length) {
                    found = k;
                } else if (more && names[k][length] == next) {
                    live.at[kept++] = static_cast<std::uint8_t>(k);
                }
            }
            live.count = kept;
            live.chain = kept == 1;
            live.longest = live.at[0];
        }
        if (live.chain) {
            // One name left, or a chain: the text goes on with the longest as
            // far as it goes, and is the name that ends there, or none.
            reader_.skip();
            const std::basic_string_view<CharT> longest = names[live.longest];
            while (length < longest.size() && !reader_.atEnd() &&
                   names.fold(Traits::to_char_type(reader_.next())) == longest[length]) {
                reader_.skip();
                ++length;
            }
            found = length == longest.size() ? live.longest : shorterOf(names, live, length);
        }
        if (found == kMostNames) {
            return readNameOtherwise(conversion, names, live, length);
        }
        return keepName(names, found, months);
    }

    // readName where what it took is no whole name, live and length as it
    // left them: where it took nothing, the name after the white space
    // that a locale pads its names with; otherwise, where what it took
    // past a whole name is part of a character, that name.
    DATA_DETAIL_NOINLINE bool readNameOtherwise(const Conversion& conversion,
                                                const LocaleNames& names, const Live& live,
                                                std::size_t length)
    {
        const bool months = (conversion.names & kNamesMonth) != 0;
        if (length == 1 && live.count == 0) {
            // The padding before the name.
            return names.isPadded() && takeSpaces() && readName(conversion);
        }
        return keepName(names,
                        handBackPart(names, names[live.longest], live.chain ? length : length - 1),
                        months);
    }

    // Keeps the name found, its month or weekday, and takes the padding
    // after it: false for none.
    bool keepName(const LocaleNames& names, std::size_t found, bool months)
    {
        if (found == kMostNames) {
            return false;
        }
        if (names.isPadded()) {
            takeSpaces(); // and after it
        }
        target(months ? Field::kMonth : Field::kWeekday) = names.value(found);
        return true;
    }

    // The layout of the conversion letter (%x) after modifier in the
    // stream's locale: its text for 22 November 1999, each field's digits
    // there made their conversion.
    [[nodiscard]] std::basic_string<CharT> localeLayout(char letter, char modifier) const
    {
        const std::basic_string<CharT>& cLibraryLayout = localeForms().dateLayout(modifier);
        if (!cLibraryLayout.empty()) {
            return cLibraryLayout;
        }
        constexpr int kYear = 1999;
        constexpr int kTmYear = 1900;
        constexpr int kNovember = 10; // from January, 0
        constexpr int kDay = 22;
        constexpr int kMonday = 1;
        constexpr int kYearDay = 325;
        std::tm t = {};
        t.tm_year = kYear - kTmYear;
        t.tm_mon = kNovember;
        t.tm_mday = kDay;
        t.tm_wday = kMonday;
        t.tm_yday = kYearDay;
        const std::basic_string<CharT> text =
            localized<CharT>(stream_.getloc(), t, letter, modifier);
        struct Digits {
            const char* digits;
            const char* conversion;
        };
        constexpr std::array<Digits, 4> kFields = {
            {{"1999", "%Y"}, {"99", "%y"}, {"11", "%m"}, {"22", "%d"}}};
        std::basic_string<CharT> layout;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t end = i;
            while (end < text.size() && text[end] >= CharT('0') && text[end] <= CharT('9')) {
                ++end;
            }
            const std::basic_string<CharT> run = text.substr(i, end - i);
            const Digits* field = nullptr;
            for (const Digits& f : kFields) {
                field = run == std::basic_string<CharT>(f.digits, f.digits + std::strlen(f.digits))
                            ? &f
                            : field;
            }
            if (field != nullptr) {
                layout.append(field->conversion, field->conversion + 2);
                i = end;
            } else if (end > i) {
                layout.append(run);
                i = end;
            } else {
                layout.append(text[i] == CharT('%') ? 2 : 1, text[i]);
                ++i;
            }
        }
        return layout;
    }

    // Notes the fields that the conversion names: false for one that names
    // a field again.
    bool name(const Conversion& conversion)
    {
        if ((named_ & conversion.names) != 0) {
            return false;
        }
        named_ |= conversion.names;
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

    // 10 to the power of digits.
    static std::uint64_t powerOfTen(int digits)
    {
        std::uint64_t power = 1;
        for (int k = 0; k < digits; ++k) {
            power *= kBase;
        }
        return power;
    }

    // Reads the conversions run[start, count), which stand side by side,
    // part by part, each part one run of digits. padTaken: the format's
    // spaces just took white space, which may have been the first one's
    // padding.
    bool readRun(const Run& run, std::size_t start, std::size_t count, bool padTaken)
    {
        while (start < count) {
            start = readPart(run, start, count, padTaken);
            if (start == 0) {
                return false;
            }
            padTaken = false;
        }
        return true;
    }

    // Reads the part of a run that begins at run[start], and gives where it
    // ends, or 0 when it does not match. Its first conversion takes its
    // padding where it is padded with other than '0' (unless padTaken), or a
    // '-' where its field may be negative; then the part takes a run of
    // digits, of which its later conversions take exactly their width from
    // the end, its first the rest.
    std::size_t readPart(const Run& run, std::size_t start, std::size_t count, bool padTaken)
    {
        Part part;
        part.first = run[start];
        const Conversion& first = *part.first;
        const bool padded = first.pad != '0' && reader_.take(CharT(first.pad));
        part.negative = first.isSigned && !padded && reader_.take('-');
        part.least = first.pad != '0' || isUnpadded(first)
                         ? 1
                         : first.width - (first.signInWidth && part.negative ? 1 : 0);
        takeDigits(part);
        const std::size_t end = partEnd(run, start, count, part);
        if (end == start) {
            return 0;
        }
        const int firstLength = part.length - widthOf(run, start + 1, end);
        const std::uint64_t magnitude = valueOf(part, 0, firstLength);
        // Padding before a value shorter than the width, and only then.
        const bool isShort =
            !part.negative && magnitude < powerOfTen(first.width - (first.signInWidth ? 1 : 0));
        if (first.pad != '0' && padded != isShort && !(isShort && padTaken)) {
            return 0;
        }
        if (!keepFirst(part, firstLength, magnitude)) {
            return 0;
        }
        int from = firstLength;
        for (std::size_t i = start + 1; i < end; from += run[i++]->width) {
            const std::uint64_t value = valueOf(part, from, from + run[i]->width);
            if (run[i]->pad != '0' && value < powerOfTen(run[i]->width - 1)) {
                return 0; // written padded, so not side by side
            }
            if (value > static_cast<std::uint64_t>(run[i]->largest)) {
                return 0; // more than the field has, as %w of 8
            }
            keep(*run[i], static_cast<std::int32_t>(value));
        }
        return end;
    }

    // Takes a run of digits, all of them, into part as far as it holds them.
    void takeDigits(Part& part)
    {
        for (int d = reader_.takeDigit(); d >= 0; d = reader_.takeDigit()) {
            if (static_cast<std::size_t>(part.length) < part.digits.size()) {
                part.digits[static_cast<std::size_t>(part.length++)] = static_cast<std::uint8_t>(d);
            }
        }
    }

    // Where the part that begins at run[start] ends, or start when nowhere:
    // with the run when its digits leave the first field the digits it is
    // written with; otherwise before the last conversion that leaves it them
    // and whose text the next character begins ('-', or %e's space), as the
    // formatter writes a negative field, or %e below 10, in a run.
    std::size_t partEnd(const Run& run, std::size_t start, std::size_t count, const Part& part)
    {
        std::size_t end = count;
        while (end > start && (part.length - widthOf(run, start + 1, end) < part.least ||
                               (end < count && !begins(*run[end])))) {
            --end;
        }
        return end;
    }

    // The digits that the conversions run[from, to) take side by side.
    static int widthOf(const Run& run, std::size_t from, std::size_t to)
    {
        int width = 0;
        for (std::size_t i = from; i < to; ++i) {
            width += run[i]->width;
        }
        return width;
    }

    // Whether the next character begins the conversion's text, as no digit does.
    bool begins(const Conversion& conversion)
    {
        return (conversion.pad != '0' && reader_.at(CharT(conversion.pad))) ||
               (conversion.isSigned && reader_.at('-'));
    }

    // The number that the part's digits [from, to) spell.
    static std::uint64_t valueOf(const Part& part, int from, int to)
    {
        std::uint64_t value = 0;
        for (int i = from; i < to; ++i) {
            value = (value * kBase) + part.digits[static_cast<std::size_t>(i)];
        }
        return value;
    }

    // Checks the first field of a part, its first length digits, as its
    // conversion writes it, and keeps it.
    bool keepFirst(const Part& part, int length, std::uint64_t magnitude)
    {
        const bool leadingZero = part.digits[0] == 0;
        // Unpadded as the C library writes it, or padded as the formatter does.
        const auto isText = [&](int least) {
            return checkField(part.negative, leadingZero, length, magnitude, least) ==
                   FieldText::kValue;
        };
        const Conversion& first = *part.first;
        if (!isText(part.least) &&
            !(isUnpadded(first) &&
              isText(first.width - (first.signInWidth && part.negative ? 1 : 0)))) {
            return false;
        }
        const auto value =
            static_cast<std::int32_t>(part.negative ? -static_cast<std::int64_t>(magnitude)
                                                    : static_cast<std::int64_t>(magnitude));
        if (value > part.first->largest) {
            return false;
        }
        keep(*part.first, value);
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
    // Of the layout read now: whether it ends the format, and its dialect.
    bool final_ = true;
    Dialect dialect_ = Dialect::kFormatter;
    // The fields kept, run_[0, count_), and the first one's modifier.
    Run run_;
    std::size_t count_ = 0;
    char modifier_ = '\0';
    // Whether the white space before the run, or before the element
    // now, was taken by a space of the layout.
    bool padTaken_ = false;
    bool tookSpace_ = false;

    const std::ctype<CharT>* ctype_ = nullptr;
    unsigned named_ = 0;
    // The era that %EC or %EY read.
    const Era<CharT>* era_ = nullptr;
    // The fields read, by Field.
    std::array<std::int32_t, index(Field::kIsoYear) + 1> fields_ = {};
};

// Reads date as format says, by its layout: the state that the read adds,
// eofbit where the input was seen to end, failbit where the text is not
// the format's or not kept by T's setters.
template <class CharT, class Traits, class LayoutChar, class T>
std::ios_base::iostate readByLayout(std::basic_istream<CharT, Traits>& in, const LayoutChar* format,
                                    T& date)
{
    std::ios_base::iostate state = std::ios_base::goodbit;
    FormatReader<CharT, Traits> fields(in);
    const bool read = fields.read(format);
    if (fields.atEnd()) {
        state |= std::ios_base::eofbit;
    }
    if (!read || !fields.store(date)) {
        state |= std::ios_base::failbit;
    }
    return state;
}

// from_stream for a T (see from_stream below): as readDate reads, in one
// sentry that skips nothing, the date stored only when the whole format is
// read and kept by T's setters, the state set once. A format with a shape
// is read by it where the get area holds its text, as >> reads YYYY-MM-DD.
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
        const LayoutShape<CharT>& shape = shapeOf(format);
        // The year, the month and the day.
        std::array<std::int32_t, 3> fields = {};
        if (shape.isShape() && takeShapeOf(*in.rdbuf(), shape, fields)) {
            if (!setWhole(date, fields[2], fields[1], fields[0])) {
                state |= std::ios_base::failbit;
            }
        } else {
            state = readByLayout(in, format, date);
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
// Reads a date's text into date, as the standard's extractors read a
// number: inside one sentry, which skips white space unless noskipws is set;
// then as from_stream reads %F, every digit of a run taken, the date stored
// only when the whole text is read and kept by T's setters, and then the
// stream's state set once, so an exception that the state asks for comes
// after the date is stored.
template <class CharT, class Traits, class T>
std::basic_istream<CharT, Traits>& readDate(std::basic_istream<CharT, Traits>& in, T& date)
{
    const typename std::basic_istream<CharT, Traits>::sentry sentry(in);
    if (!sentry) {
        return in;
    }
    std::ios_base::iostate state = std::ios_base::goodbit;
    try {
        // The year, the month and the day.
        std::array<std::int32_t, 3> fields = {};
        if (takeShape(*in.rdbuf(), fields)) {
            if (!setWhole(date, fields[2], fields[1], fields[0])) {
                state |= std::ios_base::failbit;
            }
        } else {
            state = readByLayout(in, "%F", date);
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

/// Writes the date's text, padded as the stream's width and fill say.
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

/// Reads a date's text, after any white space as skipws says; anything else
/// sets failbit and leaves d as it was.
template <class CharT, class Traits>
std::basic_istream<CharT, Traits>& operator>>(std::basic_istream<CharT, Traits>& in, Data& d)
{
    return data_detail::readDate(in, d);
}

/// As for Data, and failbit too for a date that Sprawdka's setters would not
/// take whole: day 1-31, month 1-12 and year 1-9999 only.
template <class CharT, class Traits>
std::basic_istream<CharT, Traits>& operator>>(std::basic_istream<CharT, Traits>& in, Sprawdka& s)
{
    return data_detail::readDate(in, s);
}

/// Reads a date as format says, as std::chrono::from_stream reads a
/// year_month_day: no white space skipped before it; a space in the format
/// matches any white space, none included, %%n one white-space character and
/// %%t one or none; %% and any other character match themselves. Each
/// conversion reads exactly what the formatter writes: %%Y four digits at
/// least, %%m and %%d two, zero-padded with no other leading zero, led by a
/// '-' when negative, never for zero; %%e a space and the digit of a day 0-9,
/// otherwise as %%d; %%F as %%Y-%%m-%%d; %%C the floored century, two digits at
/// least (one after a '-'), and %%y the year's last two digits, which name
/// the year together; a space in the format may take %%e's own. Conversions
/// with nothing between them (%%Y%%m%%d) split a run of digits: each but the
/// first takes exactly its digits (four for %%Y, two for the others), the
/// first takes the rest. Where that leaves the first too few digits, the run
/// may end at a '-' or %%e's space, and the conversion whose text that begins
/// starts a run of its own: 2026-0522 is %%Y%%m%%d of month -5, 202612 5 is
/// %%Y%%m%%e of day 5. Names (%%a %%A %%b %%B %%h), %%x and the E and O forms are
/// read in the stream's locale as its C library writes them: %%x and %%Ex by
/// its date layouts where it has them, with %%-d and %%-m a day and a month
/// without padding; an era's year (%%EY, or %%EC and %%Ey, of which %%Ey alone
/// names the year where the locale's eras number the years one way),
/// within the era's days; the locale's own digits (%%Od); %%EY and %%EC
/// unpadded or as the formatter writes them. A locale whose C library has
/// no table of eras to ask (any but GNU's) has none. A read that ends at a
/// character of the format, not a field or a space, asks for nothing past
/// it. A format that does not name
/// each field once, or names what a date has not (%%H, %%y without %%C), is
/// refused as a text that does not match it is: failbit where the reading
/// stops, never inside a run of digits, and d as it was. Found by argument-dependent
/// lookup, so `in >> std::chrono::parse(format, d)` reads a date too where the
/// standard library has parse.
template <class CharT, class Traits>
std::basic_istream<CharT, Traits>& from_stream(std::basic_istream<CharT, Traits>& in,
                                               const CharT* format, Data& d)
{
    return data_detail::readFormatted(in, format, d);
}

/// As for Data, and failbit too for a date that Sprawdka's setters would not
/// take whole.
template <class CharT, class Traits>
std::basic_istream<CharT, Traits>& from_stream(std::basic_istream<CharT, Traits>& in,
                                               const CharT* format, Sprawdka& s)
{
    return data_detail::readFormatted(in, format, s);
}

#undef DATA_DETAIL_NOINLINE

#endif // DATA_DATASTREAM_H
