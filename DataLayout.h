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
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "DataChars.h"

namespace data_detail {

// The field that a conversion writes and reads.
enum class Field { kNone, kYear, kMonth, kDay, kCentury, kYearOfCentury };

// What a conversion is.
enum class Kind {
    kField,         // a field in decimal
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
};

// The largest value of a field that only int32_t bounds.
constexpr std::int32_t kLargestField = 2147483647;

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
};

// The conversions of a date's layout, each what it writes; from_stream reads
// each as it is written. A field that no calendar has is written by the same
// rules: %Y of -5 is -0005, %e of -5 is -5.
inline constexpr std::array<Conversion, 10> kConversions = {{
    {'Y', Kind::kField, Field::kYear, kYearDigits, '0', false, true, kLargestField, kNamesYear, ""},
    {'m', Kind::kField, Field::kMonth, kMonthDigits, '0', false, true, kLargestField, kNamesMonth,
     ""},
    {'d', Kind::kField, Field::kDay, kDayDigits, '0', false, true, kLargestField, kNamesDay, ""},
    {'e', Kind::kField, Field::kDay, kDayDigits, ' ', true, true, kLargestField, kNamesDay, ""},
    // The magnitude of the year's remainder by 100.
    {'y', Kind::kField, Field::kYearOfCentury, 2, '0', false, false, 99, kNamesYearOfCentury, ""},
    // The floored century: year -1 is in century -1.
    {'C', Kind::kField, Field::kCentury, 2, '0', true, true, kLargestField, kNamesCentury, ""},
    {'F', Kind::kLayout, Field::kNone, 0, '\0', false, false, 0, kNamesDate, "%Y-%m-%d"},
    {'n', Kind::kSpace, Field::kNone, 0, '\0', false, false, 0, 0, "\n"},
    {'t', Kind::kOptionalSpace, Field::kNone, 0, '\0', false, false, 0, 0, "\t"},
    {'%', Kind::kChar, Field::kNone, 0, '\0', false, false, 0, 0, "%"},
}};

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

// The conversion of each ASCII letter, or nullptr: the reader's lookup, a
// load where conversionIndex's needs an add too.
inline constexpr std::array<const Conversion*, kAsciiSize> kConversionOf = [] {
    std::array<const Conversion*, kAsciiSize> conversionOf = {};
    for (const Conversion& conversion : kConversions) {
        conversionOf[static_cast<unsigned char>(conversion.letter)] = &conversion;
    }
    return conversionOf;
}();

// The conversion that letter names, or nullptr.
template <class CharT> constexpr const Conversion* conversionFor(CharT letter) noexcept
{
    const auto code = static_cast<std::size_t>(std::char_traits<CharT>::to_int_type(letter));
    return code < kConversionOf.size() ? kConversionOf[code] : nullptr;
}

// Whether c is a space of a layout: ' ', '\t', '\n', '\v', '\f' or '\r'.
template <class CharT> constexpr bool isLayoutSpace(CharT c) noexcept
{
    return c <= CharT(' ') && (c == CharT(' ') || (c >= CharT('\t') && c <= CharT('\r')));
}

// Walks the layout [at, end), in which '%' and a conversion's letter is a
// conversion and every other character stands for itself: hands each such
// character to handler.literal(c) and each conversion to
// handler.conversion(conversion), and stops at a '%' before no conversion's
// letter, which it hands to handler.unknown(letter), letter LayoutChar() for
// a '%' at the end. A call that gives false stops the walk too. Gives where
// it stopped: end, or the start of the element that stopped it.
template <class Iterator, class Handler>
constexpr Iterator walkLayout(Iterator at, Iterator end, Handler& handler)
{
    using LayoutChar = std::decay_t<decltype(*at)>;
    for (; at != end; ++at) {
        if (*at != LayoutChar('%')) {
            if (!handler.literal(*at)) {
                return at;
            }
            continue;
        }
        const Iterator percent = at;
        if (++at == end) {
            handler.unknown(LayoutChar());
            return percent;
        }
        const std::size_t index = conversionIndex(*at);
        if (index == kNoConversion) {
            handler.unknown(*at);
            return percent;
        }
        if (!handler.conversion(kConversions[index])) {
            return percent;
        }
    }
    return at;
}

// The value of a field of d.
inline std::int32_t fieldOf(const Data& d, Field field) noexcept
{
    constexpr std::int32_t kCentury = 100;
    const std::int32_t rok = Fields::rok(d);
    switch (field) {
    case Field::kYear:
        return rok;
    case Field::kMonth:
        return Fields::miesiac(d);
    case Field::kDay:
        return Fields::dzien(d);
    case Field::kCentury:
        return (rok / kCentury) - (rok % kCentury < 0 ? 1 : 0);
    case Field::kYearOfCentury:
        return rok % kCentury < 0 ? -(rok % kCentury) : rok % kCentury;
    default:
        return 0;
    }
}

// A field's value as its conversion writes it.
template <class CharT> Text<CharT> fieldText(std::int32_t value, const Conversion& conversion)
{
    Text<CharT> text;
    int digits = conversion.width - (conversion.signInWidth && value < 0 ? 1 : 0);
    if (conversion.pad != '0') {
        for (std::int32_t power = 1; --digits > 0;) {
            power *= static_cast<std::int32_t>(kBase);
            if (value < power) {
                text.put(CharT(conversion.pad));
            }
        }
        digits = 1;
    }
    text.put(value, digits);
    return text;
}

// Writes a layout for a date, as the walk hands it each element.
template <class CharT, class Out> class LayoutWriter {
public:
    LayoutWriter(const Data& d, Out out) : date_(d), out_(out) {}

    template <class LayoutChar> bool literal(LayoutChar c)
    {
        *out_++ = CharT(c);
        return true;
    }

    bool conversion(const Conversion& conversion)
    {
        if (conversion.kind == Kind::kLayout) {
            walkLayout(conversion.text,
                       conversion.text + std::char_traits<char>::length(conversion.text), *this);
        } else if (conversion.kind == Kind::kField) {
            put(fieldText<CharT>(fieldOf(date_, conversion.field), conversion));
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
    void put(const Text<CharT>& text)
    {
        for (const CharT c : text.view()) {
            *out_++ = c;
        }
    }

    const Data& date_;
    Out out_;
};

// Writes the layout [layout, layout + size) for d, and gives the output's end.
template <class LayoutChar, class CharT, class Out>
Out writeLayout(const Data& d, const LayoutChar* layout, std::size_t size, Out out)
{
    LayoutWriter<CharT, Out> writer(d, out);
    walkLayout(layout, layout + size, writer);
    return writer.out();
}

} // namespace data_detail

#endif // DATA_DATALAYOUT_H
