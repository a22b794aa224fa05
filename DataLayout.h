// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATALAYOUT_H
#define DATA_DATALAYOUT_H

/// \file
/// A date's layout: the conversions that std::format, {fmt} and from_stream
/// take, a row each with what it writes and reads (from_stream's reader is
/// in DataStream.h); the walk of a layout, which the format options' check
/// (DataOptions.h) and the writer share; and the writer.

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "DataCalendar.h"
#include "DataChars.h"

namespace data_detail {

// The field that a conversion writes and reads: the date's own, the first
// six, then what the calendar gives a calendar date (DataCalendar.h).
enum class Field {
    kNone,
    kYear,
    kMonth,
    kDay,
    kCentury,
    kYearOfCentury,
    kDayOfYear,
    kIsoWeekday,
    kWeekday,
    kSundayWeek,
    kMondayWeek,
    kIsoWeek,
    kIsoYear,
    kIsoYearOfCentury,
    kWeekdayName,
    kWeekdayAbbreviation,
    kMonthName,
    kMonthAbbreviation,
};

// What a conversion is.
enum class Kind {
    kField,         // a field in decimal
    kName,          // a weekday's or a month's name
    kLayout,        // other conversions, and text between them
    kChar,          // one character, which it matches when read
    kSpace,         // one character, which one white-space character matches
    kOptionalSpace, // one character, which one white-space character or none matches
};

// The fields that a reader's conversions name, as bits. %Y names the
// year's century and its last two digits at once, as %C and %y do between
// them.
enum : unsigned {
    kNamesCentury = 1U,
    kNamesYearOfCentury = 2U,
    kNamesYear = kNamesCentury | kNamesYearOfCentury,
    kNamesMonth = 4U,
    kNamesDay = 8U,
    kNamesDate = kNamesYear | kNamesMonth | kNamesDay,
    // %j names the month and the day by the day of the year; %G, %V and a
    // weekday name a date by its ISO 8601 week, and a weekday alone is
    // checked against the date.
    kNamesDayOfYear = 16U,
    kNamesWeekday = 32U,
    kNamesIsoWeek = 64U,
    kNamesIsoYear = 128U,
    kNamesIsoWeekday = 256U, // %u's weekday, 1 for Monday to 7
    kNamesMonthName = 512U,  // the month by its name
    // A year of an era, in the year of the century's place, that no era's
    // name has made a year yet.
    kNamesYearOfEra = 1024U,
    kNamesEra = 2048U, // the year by an era, whose days hold the date
    // The year of the century as the C library writes it, floored.
    kNamesFlooredYear = 4096U,
    // What only conversions that need a calendar date name.
    kNamesCalendar =
        kNamesDayOfYear | kNamesWeekday | kNamesIsoWeek | kNamesIsoYear | kNamesMonthName,
    kNamesIsoDate = kNamesIsoYear | kNamesIsoWeek | kNamesWeekday,
};

// The largest value of a field that only int32_t bounds.
constexpr std::int32_t kLargestField = 2147483647;

// How the C library writes a field, given L, that the formatter writes
// otherwise.
enum class InLocale {
    kAsFormatter,
    kUnpadded, // with no padding: a year of 877 as 877, and its century as 8
    kFloored,  // as the floored remainder by 100: -314 as 86, where the formatter writes 14
};

struct Conversion {
    char letter;
    Kind kind;
    // kField: the field, in decimal, at least width characters: zero-padded
    // after a '-', or, where signInWidth is set, with the '-' among them and
    // padded with pad. A field that isSigned may have a '-' and holds any
    // int32_t; one that is not has none and reads no value above largest.
    Field field;
    int width;
    char pad;
    bool signInWidth;
    bool isSigned;
    std::int32_t largest;
    // The fields that it names, for a reader.
    unsigned names;
    // kLayout: the conversions that it stands for; otherwise its character.
    const char* text;
    // Whether it needs a calendar date, and whether from_stream reads it.
    bool calendar;
    bool read;
    // The modifiers that it takes after its '%': E, O, both or none.
    const char* modifiers;
    // Whether, given L, the locale writes it, as it writes any conversion
    // with a modifier.
    bool localized;
    // How, given L, the C library writes it after a modifier where it
    // writes it in decimal.
    InLocale inLocale = InLocale::kAsFormatter;
    // The modifiers that from_stream takes after its '%' in the C
    // library's own date layouts, where they are more than the formatters'
    // (nullptr): they have %OC.
    const char* readModifiers = nullptr;
    // Of the columns above: a signed field that from_stream reads,
    // zero-padded, its sign outside its width, which reads alone as a field
    // of the date's text does.
    bool readsAsText = false;
};

// The rows with readsAsText made of their other columns.
template <std::size_t N>
constexpr std::array<Conversion, N> withReadsAsText(std::array<Conversion, N> rows) noexcept
{
    for (Conversion& row : rows) {
        row.readsAsText = row.read && row.kind == Kind::kField && row.pad == '0' &&
                          !row.signInWidth && row.isSigned;
    }
    return rows;
}

// The conversions of a date's layout, each what it writes; from_stream reads
// those that it reads as they are written. A field that no calendar has is
// written by the same rules: %Y of -5 is -0005, %e of -5 is -5. Names are
// the C locale's; %D and %x are the C locale's date.
inline constexpr std::array<Conversion, 25> kConversions = withReadsAsText<25>({{
    {'Y', Kind::kField, Field::kYear, kYearDigits, '0', false, true, kLargestField, kNamesYear, "",
     false, true, "E", false, InLocale::kUnpadded},
    {'m', Kind::kField, Field::kMonth, kMonthDigits, '0', false, true, kLargestField, kNamesMonth,
     "", false, true, "O", false},
    {'d', Kind::kField, Field::kDay, kDayDigits, '0', false, true, kLargestField, kNamesDay, "",
     false, true, "O", false},
    {'e', Kind::kField, Field::kDay, kDayDigits, ' ', true, true, kLargestField, kNamesDay, "",
     false, true, "O", false},
    // The magnitude of the year's remainder by 100.
    {'y', Kind::kField, Field::kYearOfCentury, 2, '0', false, false, 99, kNamesYearOfCentury, "",
     false, true, "EO", false, InLocale::kFloored},
    // The floored century: year -1 is in century -1.
    {'C', Kind::kField, Field::kCentury, 2, '0', true, true, kLargestField, kNamesCentury, "",
     false, true, "E", false, InLocale::kUnpadded, "EO"},
    {'F', Kind::kLayout, Field::kNone, 0, '\0', false, false, 0, kNamesDate, "%Y-%m-%d", false,
     true, "", false},
    {'n', Kind::kSpace, Field::kNone, 0, '\0', false, false, 0, 0, "\n", false, true, "", false},
    {'t', Kind::kOptionalSpace, Field::kNone, 0, '\0', false, false, 0, 0, "\t", false, true, "",
     false},
    {'%', Kind::kChar, Field::kNone, 0, '\0', false, false, 0, 0, "%", false, true, "", false},
    {'D', Kind::kLayout, Field::kNone, 0, '\0', false, false, 0,
     kNamesMonth | kNamesDay | kNamesYearOfCentury, "%m/%d/%y", false, true, "", false},
    {'x', Kind::kLayout, Field::kNone, 0, '\0', false, false, 0,
     kNamesMonth | kNamesDay | kNamesYearOfCentury, "%m/%d/%y", false, true, "E", true},
    {'j', Kind::kField, Field::kDayOfYear, 3, '0', false, false, 366,
     kNamesMonth | kNamesDay | kNamesDayOfYear, "", true, true, "", false},
    {'u', Kind::kField, Field::kIsoWeekday, 1, '0', false, false, 7,
     kNamesWeekday | kNamesIsoWeekday, "", true, true, "O", false},
    {'w', Kind::kField, Field::kWeekday, 1, '0', false, false, 6, kNamesWeekday, "", true, true,
     "O", false},
    {'U', Kind::kField, Field::kSundayWeek, 2, '0', false, false, 53, 0, "", true, false, "O",
     false},
    {'W', Kind::kField, Field::kMondayWeek, 2, '0', false, false, 53, 0, "", true, false, "O",
     false},
    {'V', Kind::kField, Field::kIsoWeek, 2, '0', false, false, 53, kNamesIsoWeek, "", true, true,
     "O", false},
    {'G', Kind::kField, Field::kIsoYear, kYearDigits, '0', false, true, kLargestField,
     kNamesIsoYear, "", true, true, "", false},
    {'g', Kind::kField, Field::kIsoYearOfCentury, 2, '0', false, false, 99, 0, "", true, false, "",
     false},
    {'a', Kind::kName, Field::kWeekdayAbbreviation, 0, '\0', false, false, 0, kNamesWeekday, "",
     true, true, "", true},
    {'A', Kind::kName, Field::kWeekdayName, 0, '\0', false, false, 0, kNamesWeekday, "", true, true,
     "", true},
    {'b', Kind::kName, Field::kMonthAbbreviation, 0, '\0', false, false, 0,
     kNamesMonth | kNamesMonthName, "", true, true, "", true},
    {'h', Kind::kName, Field::kMonthAbbreviation, 0, '\0', false, false, 0,
     kNamesMonth | kNamesMonthName, "", true, true, "", true},
    {'B', Kind::kName, Field::kMonthName, 0, '\0', false, false, 0, kNamesMonth | kNamesMonthName,
     "", true, true, "", true},
}});

// A signed field holds any int32_t, so that a zero-padded one reads alone
// as a field of the date's text does.
static_assert(
    [] {
        // std::all_of is constexpr from C++20 only.
        for (const Conversion& conversion : kConversions) { // NOLINT(readability-use-anyofallof)
            // cppcheck-suppress useStlAlgorithm
            if (conversion.isSigned && conversion.largest != kLargestField) {
                return false;
            }
        }
        return true;
    }(),
    "a signed field's range is int32_t's");

// The reader knows a conversion that needs a calendar date by what it names.
static_assert(
    [] {
        // std::all_of is constexpr from C++20 only.
        for (const Conversion& conversion : kConversions) { // NOLINT(readability-use-anyofallof)
            // cppcheck-suppress useStlAlgorithm
            if (conversion.read &&
                conversion.calendar != ((conversion.names & kNamesCalendar) != 0)) {
                return false;
            }
        }
        return true;
    }(),
    "what a conversion that reads a calendar date names is among kNamesCalendar");

// The code units of ASCII, which every conversion's letter is among.
inline constexpr std::size_t kAsciiSize = 128;

// What conversionIndex gives for a letter that names no conversion.
inline constexpr std::size_t kNoConversion = kConversions.size();

// The index in kConversions of each ASCII letter's conversion, or kNoConversion.
inline constexpr std::array<std::uint8_t, kAsciiSize> kConversionIndex = [] {
    std::array<std::uint8_t, kAsciiSize> index = {};
    for (std::uint8_t& entry : index) {
        entry = static_cast<std::uint8_t>(kNoConversion);
    }
    std::uint8_t next = 0;
    for (const Conversion& conversion : kConversions) {
        index[static_cast<unsigned char>(conversion.letter)] = next++;
    }
    return index;
}();

// The index in kConversions of the conversion that letter names, or
// kNoConversion: an index, which the format options' check compares in a
// constant expression, where g++ with -fsanitize=undefined cannot compare a
// pointer with nullptr.
template <class CharT> constexpr std::size_t conversionIndex(CharT letter) noexcept
{
    // The letter's code, which for char and wchar_t is never negative.
    const auto code = static_cast<std::size_t>(std::char_traits<CharT>::to_int_type(letter));
    return code < kAsciiSize ? kConversionIndex[code] : kNoConversion;
}

// The fields that a layout's conversions name.
constexpr unsigned namesIn(const char* layout)
{
    unsigned names = 0;
    for (const char* at = layout; *at != '\0'; ++at) {
        if (*at == '%') {
            names |= kConversions[conversionIndex(*++at)].names;
        }
    }
    return names;
}

// A layout conversion names what its conversions name.
static_assert(
    [] {
        // std::all_of is constexpr from C++20 only.
        for (const Conversion& conversion : kConversions) { // NOLINT(readability-use-anyofallof)
            // cppcheck-suppress useStlAlgorithm
            if (conversion.kind == Kind::kLayout && conversion.names != namesIn(conversion.text)) {
                return false;
            }
        }
        return true;
    }(),
    "a layout conversion's names are its conversions'");

// Whether c is a space of a layout: ' ', '\t', '\n', '\v', '\f' or '\r'.
template <class CharT> constexpr bool isLayoutSpace(CharT c) noexcept
{
    return c <= CharT(' ') && (c == CharT(' ') || (c >= CharT('\t') && c <= CharT('\r')));
}

// The dialects of a layout: the formatters' own, and the C library's date
// layouts (nl_langinfo's), which from_stream reads in the stream's locale
// and which have more: a field after a '-' (%-d), with no padding, and
// modifiers that the formatters do not write (readModifiers).
enum class Dialect : std::uint8_t { kFormatter, kCLibrary };

// Whether the conversion takes modifier, 'E' or 'O', or in the C library's
// layouts also '-', after its '%' in a layout of dialect.
constexpr bool takesModifier(const Conversion& conversion, char modifier,
                             Dialect dialect = Dialect::kFormatter) noexcept
{
    const bool cLibrary = dialect == Dialect::kCLibrary;
    if (modifier == '-') {
        return cLibrary && conversion.kind == Kind::kField;
    }
    const char* const modifiers = cLibrary && conversion.readModifiers != nullptr
                                      ? conversion.readModifiers
                                      : conversion.modifiers;
    for (const char* m = modifiers; *m != '\0'; ++m) {
        if (*m == modifier) {
            return true;
        }
    }
    return false;
}

// The end of a layout that a NUL ends, as a walk's end: an iterator is at it
// where it points at the NUL.
struct LayoutEnd {};

template <class LayoutChar>
constexpr bool operator==(const LayoutChar* at, LayoutEnd /*end*/) noexcept
{
    return *at == LayoutChar();
}

template <class LayoutChar>
constexpr bool operator!=(const LayoutChar* at, LayoutEnd /*end*/) noexcept
{
    return *at != LayoutChar();
}

// What follows an element of a layout: the layout's end, a character that
// stands for itself, or a '%'.
enum class Next : std::uint8_t { kEnd, kLiteral, kConversion };

// What follows the element that ends at element in a layout that end ends.
template <class Iterator, class End> constexpr Next nextAfter(Iterator element, End end)
{
    using LayoutChar = std::decay_t<decltype(*element)>;
    if (element + 1 == end) {
        return Next::kEnd;
    }
    return element[1] == LayoutChar('%') ? Next::kConversion : Next::kLiteral;
}

// Whether c, after a '%', is a modifier in a layout of dialect.
template <class LayoutChar> constexpr bool isModifier(LayoutChar c, Dialect dialect)
{
    return c == LayoutChar('E') || c == LayoutChar('O') ||
           (c == LayoutChar('-') && dialect == Dialect::kCLibrary);
}

// Walks the layout [at, end), in which '%', an optional modifier that the
// conversion takes in the dialect (takesModifier), and a conversion's letter
// is a conversion, and every other character stands for itself: hands each
// such character to handler.literal(c, next) and each conversion to
// handler.conversion(conversion, modifier, next), modifier '\0' for none,
// next what follows it; and stops at a '%' before no conversion's letter,
// which it hands to handler.unknown(letter), letter LayoutChar() for a '%'
// at the end, and the modifier for one that the conversion after it does
// not take. A call that gives false stops the walk too. Gives where it
// stopped: end, or the start of the element that stopped it.
template <class Iterator, class End, class Handler>
constexpr Iterator walkLayout(Iterator at, End end, Handler& handler,
                              Dialect dialect = Dialect::kFormatter)
{
    using LayoutChar = std::decay_t<decltype(*at)>;
    for (; at != end; ++at) {
        if (*at != LayoutChar('%')) {
            if (!handler.literal(*at, nextAfter(at, end))) {
                return at;
            }
            continue;
        }
        const Iterator percent = at;
        if (++at == end) {
            handler.unknown(LayoutChar());
            return percent;
        }
        LayoutChar modifier = LayoutChar();
        if (isModifier(*at, dialect) && at + 1 != end) {
            modifier = *at++;
        }
        const std::size_t index = conversionIndex(*at);
        if (index == kNoConversion ||
            (modifier != LayoutChar() &&
             !takesModifier(kConversions[index], static_cast<char>(modifier), dialect))) {
            handler.unknown(modifier != LayoutChar() ? modifier : *at);
            return percent;
        }
        if (!handler.conversion(kConversions[index], static_cast<char>(modifier),
                                nextAfter(at, end))) {
            return percent;
        }
    }
    return at;
}

// The value of a field of d, which is a calendar date where the field is
// the calendar's.
inline std::int64_t fieldOf(const Data& d, Field field) noexcept
{
    constexpr std::int64_t kCentury = 100;
    const std::int64_t rok = Fields::rok(d);
    const std::int32_t miesiac = Fields::miesiac(d);
    const std::int32_t dzien = Fields::dzien(d);
    const auto ofCentury = [](std::int64_t year) {
        return year % kCentury < 0 ? -(year % kCentury) : year % kCentury;
    };
    switch (field) {
    case Field::kYear:
        return rok;
    case Field::kMonth:
        return miesiac;
    case Field::kDay:
        return dzien;
    case Field::kCentury:
        return floorDivide(rok, kCentury);
    case Field::kYearOfCentury:
        return ofCentury(rok);
    case Field::kDayOfYear:
        return dayOfYear(rok, miesiac, dzien);
    case Field::kIsoWeekday:
        return isoWeekday(weekday(rok, miesiac, dzien));
    case Field::kWeekday:
        return weekday(rok, miesiac, dzien);
    case Field::kSundayWeek:
        return weekOfYear(rok, miesiac, dzien, 0);
    case Field::kMondayWeek:
        return weekOfYear(rok, miesiac, dzien, 1);
    case Field::kIsoWeek:
        return isoWeek(rok, miesiac, dzien).week;
    case Field::kIsoYear:
        return isoWeek(rok, miesiac, dzien).year;
    case Field::kIsoYearOfCentury:
        return ofCentury(isoWeek(rok, miesiac, dzien).year);
    default:
        return 0;
    }
}

// The C locale's names of a calendar date's weekday or month.
inline std::string_view nameOf(const Data& d, Field field) noexcept
{
    constexpr std::array<std::string_view, kDaysInWeek> kWeekdays = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    constexpr std::array<std::string_view, kMonthsInYear> kMonths = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    constexpr std::size_t kAbbreviated = 3;
    const std::int32_t miesiac = Fields::miesiac(d);
    const std::string_view weekdayName =
        kWeekdays[static_cast<std::size_t>(weekday(Fields::rok(d), miesiac, Fields::dzien(d)))];
    const std::string_view monthName = kMonths[static_cast<std::size_t>(miesiac - 1)];
    switch (field) {
    case Field::kWeekdayName:
        return weekdayName;
    case Field::kWeekdayAbbreviation:
        return weekdayName.substr(0, kAbbreviated);
    case Field::kMonthName:
        return monthName;
    default:
        return monthName.substr(0, kAbbreviated);
    }
}

// A field's value as its conversion writes it.
template <class CharT> Text<CharT> fieldText(std::int64_t value, const Conversion& conversion)
{
    Text<CharT> text;
    if (value < INT32_MIN || value > INT32_MAX) {
        // An ISO year just past int32_t's: its digits but the last, then the last.
        const std::int64_t last = value % kBase;
        text.put(static_cast<std::int32_t>(value / kBase), 1);
        text.put(CharT('0' + static_cast<int>(last < 0 ? -last : last)));
        return text;
    }
    const auto field = static_cast<std::int32_t>(value);
    int digits = conversion.width - (conversion.signInWidth && field < 0 ? 1 : 0);
    if (conversion.pad != '0') {
        for (std::int32_t power = 1; --digits > 0;) {
            power *= static_cast<std::int32_t>(kBase);
            if (field < power) {
                text.put(CharT(conversion.pad));
            }
        }
        digits = 1;
    }
    text.put(field, digits);
    return text;
}

// Writes a layout for a date, as the walk hands it each element.
// The date as struct tm holds it, for a locale's time_put: its weekday and
// day of the year where it is a calendar date, 0 otherwise. A field that
// struct tm cannot hold is refused with an Error.
template <class Error> std::tm tmOf(const Data& d)
{
    constexpr std::int64_t kTmYear = 1900; // tm_year's year 0
    const std::int64_t year = std::int64_t{Fields::rok(d)} - kTmYear;
    const std::int64_t month = std::int64_t{Fields::miesiac(d)} - 1;
    if (year < INT_MIN || month < INT_MIN) {
        throw Error("with L, a date's year is at least -2147481748 and its month "
                    "at least -2147483647");
    }
    std::tm t = {};
    t.tm_year = static_cast<int>(year);
    t.tm_mon = static_cast<int>(month);
    t.tm_mday = Fields::dzien(d);
    if (isCalendarDate(Fields::rok(d), Fields::miesiac(d), Fields::dzien(d))) {
        t.tm_wday = weekday(Fields::rok(d), Fields::miesiac(d), Fields::dzien(d));
        t.tm_yday = dayOfYear(Fields::rok(d), Fields::miesiac(d), Fields::dzien(d)) - 1;
    }
    return t;
}

// What locale's time_put writes for t with the conversion letter, after
// modifier ('\0' for none). Windows' C library, which time_put asks there,
// has no E and O forms, and stops the program on one: they are the plain
// ones there.
template <class CharT>
std::basic_string<CharT> localized(const std::locale& locale, const std::tm& t, char letter,
                                   char modifier)
{
#if defined(_WIN32)
    modifier = '\0';
#endif
    std::basic_ostringstream<CharT> text;
    text.imbue(locale);
    std::use_facet<std::time_put<CharT>>(locale).put(std::ostreambuf_iterator<CharT>(text), text,
                                                     CharT(' '), &t, letter, modifier);
    return text.str();
}

// Writes a layout for a date, as the walk hands it each element: in the C
// locale, or, given one, what it localizes in that locale, through its
// time_put. A conversion that needs a calendar date refuses any other date
// with an Error.
template <class CharT, class Out, class Error> class LayoutWriter {
public:
    LayoutWriter(const Data& d, Out out, const std::locale* locale)
        : date_(d), out_(out), locale_(locale)
    {
    }

    template <class LayoutChar> bool literal(LayoutChar c, Next /*next*/)
    {
        *out_++ = CharT(c);
        return true;
    }

    bool conversion(const Conversion& conversion, char modifier, Next /*next*/)
    {
        if (conversion.calendar &&
            !isCalendarDate(Fields::rok(date_), Fields::miesiac(date_), Fields::dzien(date_))) {
            throw Error(std::string("%") + conversion.letter +
                        " needs a calendar date: a month 1-12 and a day of it");
        }
        if (locale_ != nullptr && (conversion.localized || modifier != '\0')) {
            putLocalized(conversion.letter, modifier);
        } else if (conversion.kind == Kind::kLayout) {
            walkLayout(conversion.text, LayoutEnd(), *this);
        } else if (conversion.kind == Kind::kField) {
            put(fieldText<CharT>(fieldOf(date_, conversion.field), conversion).view());
        } else if (conversion.kind == Kind::kName) {
            put(nameOf(date_, conversion.field));
        } else {
            *out_++ = CharT(conversion.text[0]);
        }
        return true;
    }

    // The format options' check has refused a layout with one.
    template <class LayoutChar> void unknown(LayoutChar /*letter*/) {}

    [[nodiscard]] Out out() const
    {
        return out_;
    }

private:
    template <class TextChar> void put(std::basic_string_view<TextChar> text)
    {
        for (const TextChar c : text) {
            *out_++ = CharT(c);
        }
    }

    // The conversion as the locale's time_put writes it.
    void putLocalized(char letter, char modifier)
    {
        const std::basic_string<CharT> text =
            localized<CharT>(*locale_, tmOf<Error>(date_), letter, modifier);
        put(std::basic_string_view<CharT>(text));
    }

    const Data& date_;
    Out out_;
    const std::locale* locale_;
};

// Writes the layout [layout, layout + size) for d, in the C locale or, given
// one, in locale, and gives the output's end.
template <class LayoutChar, class CharT, class Error, class Out>
Out writeLayout(const Data& d, const LayoutChar* layout, std::size_t size, Out out,
                const std::locale* locale = nullptr)
{
    LayoutWriter<CharT, Out, Error> writer(d, out, locale);
    walkLayout(layout, layout + size, writer);
    return writer.out();
}

} // namespace data_detail

#endif // DATA_DATALAYOUT_H
