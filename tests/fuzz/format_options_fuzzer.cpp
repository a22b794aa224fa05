// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// Formats a date with any bytes as its format options, through {fmt} and,
// where the standard library has <format>, std::format, and holds each to
// a second statement of the options' rule, written on strings: the options
// are refused with the library's format_error, or taken, and then the date
// is written as the layout says and padded to the width, in code points.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#if __has_include(<version>)
#include <version>
#endif
#if defined(__cpp_lib_format)
#include <format>
#endif

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "Data.h"
#include "DataFmt.h"
#include "DataFormat.h"
#include "fuzz_check.h"

namespace {

using data_fuzz::require;

// The date that every input formats, a Monday in ISO week 2, and what each
// conversion writes of it.
const Data kDate(5, 1, 2026);
constexpr std::string_view kDateText = "2026-01-05";
// The value of a width argument.
constexpr int kWidthArgument = 12;
constexpr std::size_t kWidthArgumentSize = 12;
// Wider than this, the date is not written out, only its options parsed.
constexpr std::size_t kWidestWritten = 1000;

std::string_view conversionText(char letter)
{
    switch (letter) {
    case 'Y':
        return "2026";
    case 'm':
        return "01";
    case 'd':
        return "05";
    case 'e':
        return " 5";
    case 'y':
        return "26";
    case 'C':
        return "20";
    case 'F':
        return kDateText;
    case 'n':
        return "\n";
    case 't':
        return "\t";
    case '%':
        return "%";
    case 'a':
        return "Mon";
    case 'A':
        return "Monday";
    case 'b':
    case 'h':
        return "Jan";
    case 'B':
        return "January";
    case 'j':
        return "005";
    case 'u':
    case 'w':
        return "1";
    case 'U':
    case 'W':
        return "01";
    case 'V':
        return "02";
    case 'G':
        return "2026";
    case 'g':
        return "26";
    case 'D':
    case 'x':
        return "01/05/26";
    default:
        return {};
    }
}

// Whether the conversion of letter takes modifier, E or O, after its '%'.
bool takes(char modifier, char letter)
{
    const std::string_view letters = modifier == 'E' ? "CxyY" : "deImMSuUVwWy";
    return letters.find(letter) != std::string_view::npos && !conversionText(letter).empty();
}

// The bytes of the UTF-8 character at the start of text, decoded and
// checked on its value, or 0 when there is none.
std::size_t utf8Length(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return 1;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // Leads from F8 on began the forms of five and six bytes, which UTF-8 no
    // longer has.
    if (length == 0 || lead >= 0xF8 || text.size() < length) {
        return 0;
    }
    std::uint32_t value = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0U) != 0x80U) {
            return 0;
        }
        value = (value << 6U) | (byte & 0x3FU);
    }
    constexpr std::array<std::uint32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value >= kLeast[length] && value <= 0x10FFFF && !surrogate ? length : 0;
}

std::size_t codePoints(std::string_view text)
{
    // Every byte but UTF-8's continuation bytes starts a code point.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

bool isAlign(char c)
{
    return c == '<' || c == '>' || c == '^';
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= 0x7F; });
}

// What the rule makes of the text after a field's "{:": whether it holds
// options that a date takes and, then, the '}' that ends them, and the
// text they write.
struct Expected {
    std::size_t end = 0;
    bool taken = false;
    std::size_t width = 0;
    std::string text;
    // Whether the text before its padding is ASCII, each character a column.
    bool asciiText = false;
};

// Digits as a number, or 2147483648 for any larger.
std::size_t numberOf(std::string_view digits)
{
    std::size_t value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<std::size_t>(c - '0');
        value = value > 2147483647 ? 2147483648 : value;
    }
    return value;
}

std::size_t digitsAt(std::string_view options, std::size_t at)
{
    std::size_t end = at;
    while (end < options.size() && options[end] >= '0' && options[end] <= '9') {
        ++end;
    }
    return end - at;
}

// The padding of options: "[[fill]align]", read from at.
struct Padding {
    std::string fill = " ";
    char align = '<';
};

Padding paddingAt(std::string_view options, std::size_t& at)
{
    Padding padding;
    const std::size_t fillLength = options.empty() ? 0 : utf8Length(options);
    if (fillLength != 0 && options.size() > fillLength && isAlign(options[fillLength]) &&
        options[0] != '{' && options[0] != '}') {
        padding.fill = options.substr(0, fillLength);
        padding.align = options[fillLength];
        at = fillLength + 1;
    } else if (!options.empty() && isAlign(options[0])) {
        padding.align = options[0];
        at = 1;
    }
    return padding;
}

// Reads "[width]" from at into width; false where the options are refused.
bool widthAt(std::string_view options, std::size_t& at, std::size_t& width)
{
    if (at < options.size() && options[at] >= '1' && options[at] <= '9') {
        const std::size_t digits = digitsAt(options, at);
        width = numberOf(options.substr(at, digits));
        at += digits;
        return width <= 2147483647;
    }
    if (at < options.size() && options[at] == '{') {
        // "{}" takes the next argument; "{n}" mixes manual numbering with
        // the automatic numbering of "{:", which the library refuses.
        if (at + 1 == options.size() || options[at + 1] != '}') {
            return false;
        }
        width = kWidthArgumentSize;
        at += 2;
    }
    return true;
}

// What the layout writes for kDate; false where it is refused.
bool layoutText(std::string_view layout, std::string& text)
{
    if (layout.empty()) {
        text = kDateText;
        return true;
    }
    if (layout[0] != '%') {
        return false;
    }
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i] == '{') {
            return false;
        }
        if (layout[i] != '%') {
            text += layout[i];
            continue;
        }
        if (++i == layout.size()) {
            return false;
        }
        // A modifier, and the letter after it, which must take it.
        if ((layout[i] == 'E' || layout[i] == 'O') &&
            (i + 1 == layout.size() || !takes(layout[i], layout[i + 1]))) {
            return false;
        }
        if (layout[i] == 'E' || layout[i] == 'O') {
            ++i;
        }
        if (conversionText(layout[i]).empty()) {
            return false;
        }
        text += conversionText(layout[i]);
    }
    return true;
}

Expected byTheRule(std::string_view options)
{
    Expected expected;
    std::size_t at = 0;
    const Padding padding = paddingAt(options, at);
    if (!widthAt(options, at, expected.width)) {
        return expected;
    }
    if (at < options.size() && options[at] == 'L') {
        ++at;
    }
    expected.end = options.find('}', at);
    std::string text;
    if (expected.end == std::string_view::npos || // no '}' ends the field
        !layoutText(options.substr(at, expected.end - at), text)) {
        return expected;
    }
    expected.taken = true;
    expected.asciiText = isAscii(text);
    if (expected.width > kWidestWritten) {
        return expected;
    }
    const std::size_t length = codePoints(text);
    const std::size_t fills = expected.width > length ? expected.width - length : 0;
    const std::size_t before = padding.align == '>' ? fills : padding.align == '^' ? fills / 2 : 0;
    for (std::size_t i = 0; i < before; ++i) {
        expected.text += padding.fill;
    }
    expected.text += text;
    for (std::size_t i = before; i < fills; ++i) {
        expected.text += padding.fill;
    }
    return expected;
}

// Where the library's parser stops in field, the text after "{:", called
// after the outer field's automatic argument id: at the '}' that ends the
// options, or npos where it refuses them or finds no '}'.
std::size_t endByFmt(std::string_view field)
{
    fmt::format_parse_context context(fmt::string_view(field.data(), field.size()));
    context.next_arg_id();
    fmt::formatter<Data, char> formatter;
    try {
        const char* const end = formatter.parse(context);
        if (end != field.data() + field.size() && *end == '}') {
            return static_cast<std::size_t>(end - field.data());
        }
    } catch (const fmt::format_error&) {
    }
    return std::string_view::npos;
}

// "{:" + options + "}" formatted with {fmt}, on char and, for ASCII, on
// wchar_t; each the same text.
void checkFmt(std::string_view options, const Expected& expected)
{
    const std::string format = "{:" + std::string(options) + "}";
    const std::string text = fmt::vformat(format, fmt::make_format_args(kDate, kWidthArgument));
    require(text == expected.text);
    if (isAscii(options)) {
        const std::wstring wideFormat(format.begin(), format.end());
        const std::wstring wide =
            fmt::vformat(fmt::wstring_view(wideFormat.data(), wideFormat.size()),
                         fmt::make_wformat_args(kDate, kWidthArgument));
        require(wide == std::wstring(expected.text.begin(), expected.text.end()));
    }
}

#if defined(__cpp_lib_format)
std::size_t endByStd(std::string_view field)
{
    std::format_parse_context context(field, 2);
    context.next_arg_id();
    std::formatter<Data, char> formatter;
    try {
        const auto end = formatter.parse(context);
        if (end != field.end() && *end == '}') {
            return static_cast<std::size_t>(end - field.begin());
        }
    } catch (const std::format_error&) {
    }
    return std::string_view::npos;
}

void checkStd(std::string_view options, const Expected& expected)
{
    const std::string format = "{:" + std::string(options) + "}";
    require(std::vformat(format, std::make_format_args(kDate, kWidthArgument)) == expected.text);
}
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    // The text after "{:", with the '}' that would end it.
    const std::string field = std::string(bytes, bytes + size) + "}";
    const Expected expected = byTheRule(field);
    const std::size_t end = expected.taken ? expected.end : std::string_view::npos;
    // The library sees the field to its end: what follows the options is its own.
    const std::string_view seen =
        expected.taken ? std::string_view(field).substr(0, end + 1) : std::string_view(field);
    require(endByFmt(seen) == end);
#if defined(__cpp_lib_format)
    require(endByStd(seen) == end);
#endif
    const std::string_view options = seen.substr(0, end);
    // Written out where the text is narrow enough, and the rule knows its
    // width: the library counts a wide character (a CJK one, say) as two
    // columns.
    if (!expected.taken || expected.width > kWidestWritten || !expected.asciiText) {
        return 0;
    }
    checkFmt(options, expected);
#if defined(__cpp_lib_format)
    checkStd(options, expected);
#endif
    return 0;
}
