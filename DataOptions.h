// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATAOPTIONS_H
#define DATA_DATAOPTIONS_H

/// \file
/// A date's format options, which std::format and {fmt} parse alike (fill,
/// align, width and layout), and the layout written as they say.

#include <array>
#include <cstddef>
#include <cstdint>
#include <locale>
#include <memory>
#include <string_view>
#include <type_traits>

#include "Data.h"
#include "DataLayout.h"

namespace data_detail {

// The largest width and argument id that format options take, as std::format
// and {fmt} take them.
constexpr std::size_t kLargestWidth = 2147483647;

// A date's format options, as std::format and {fmt} take them for a date, and
// std::chrono for a year_month_day: fill, align and width as for a string
// (left-aligned unless told), an optional 'L', which gives names, %x and
// the E and O forms to the formatting's locale, then the layout:
// conversions among literal text. Without a layout a date formats as its
// text. Error is the exception that refused options
// throw: evaluated for a constant format string, the throw stops the
// build, and the compiler's note on refuse() gives the message.
template <class CharT, class Error> class DateFormatOptions {
public:
    // Parses the options from context's begin() to its '}', and returns where
    // it stops.
    template <class Context> constexpr auto parse(Context& context) -> decltype(context.begin())
    {
        auto it = context.begin();
        const auto end = context.end();
        it = parsePadding(it, end);
        if (it != end && *it == CharT('{')) {
            it = parseWidthArgument(context, it + 1);
        } else if (it != end && *it >= CharT('1') && *it <= CharT('9')) {
            it = parseNumber(it, end, width_);
            if (width_ > kLargestWidth) {
                refuse("a date's width is at most 2147483647");
            }
        }
        if (it != end && *it == CharT('L')) {
            localized_ = true;
            ++it;
        }
        const auto layoutStart = it;
        if (it != end && *it != CharT('}') && *it != CharT('%')) {
            refuse("a date's format is [[fill]align][width][L][%-conversions]");
        }
        Check check;
        it = walkLayout(it, end, check);
        layout_ = view(layoutStart, it);
        return it;
    }

    // Fill and align as the options give them: the start of a string's options.
    [[nodiscard]] std::basic_string_view<CharT> padding() const
    {
        return padding_;
    }

    // The width, or 0 where the options give none or takes it from an argument.
    [[nodiscard]] std::size_t width() const
    {
        return width_;
    }

    [[nodiscard]] bool hasWidthArgument() const
    {
        return hasWidthArgument_;
    }

    [[nodiscard]] std::size_t widthArgument() const
    {
        return widthArgument_;
    }

    // Whether the options have L: names, %x and the E and O forms are then
    // the locale's.
    [[nodiscard]] bool localized() const
    {
        return localized_;
    }

    [[nodiscard]] bool padded() const
    {
        return !padding_.empty() || width_ != 0 || hasWidthArgument_;
    }

    // Writes d as the layout says, in the C locale or, given L, in locale,
    // which a caller gives only then, and gives the output's end, which a
    // caller writing through a back_inserter does without.
    template <class Out>
    Out write(const Data& d, Out out, // NOLINT(modernize-use-nodiscard)
              const std::locale* locale) const
    {
        if (layout_.empty()) {
            const Text<CharT> text(d);
            for (const CharT c : text.view()) {
                *out++ = c;
            }
            return out;
        }
        return writeLayout<CharT, CharT, Error>(d, layout_.data(), layout_.size(), out, locale);
    }

    // The value of a width argument: a non-negative integer.
    struct WidthOf {
        template <class Value> std::size_t operator()(Value value) const
        {
            if constexpr (std::is_integral_v<Value> && !std::is_same_v<Value, bool> &&
                          !std::is_same_v<Value, CharT>) {
                if constexpr (std::is_signed_v<Value>) {
                    if (value < 0) {
                        throw Error("a date's width is negative");
                    }
                }
                return static_cast<std::size_t>(value);
            } else {
                throw Error("a date's width is no integer");
            }
        }
    };

private:
    // The layout's check, as the walk hands it each element: it ends at
    // '}', and refuses a '{' and a '%' before no conversion.
    struct Check {
        [[nodiscard]] constexpr bool literal(CharT c, Next /*next*/) const
        {
            if (c == CharT('{')) {
                refuse("'{' in a date's format");
            }
            return c != CharT('}');
        }

        [[nodiscard]] constexpr bool conversion(const Conversion& /*conversion*/, char /*modifier*/,
                                                Next /*next*/) const
        {
            return true;
        }

        constexpr void unknown(CharT letter) const
        {
            refuseConversion(letter == CharT('}') ? CharT() : letter);
        }
    };

    static constexpr std::uint32_t kLargestAscii = 0x7F;
    static constexpr std::uint32_t kFirstSurrogate = 0xD800;
    static constexpr std::uint32_t kFirstLowSurrogate = 0xDC00;
    static constexpr std::uint32_t kLastSurrogate = 0xDFFF;
    static constexpr std::uint32_t kLastCodePoint = 0x10FFFF;
    static constexpr std::uint32_t kFirstTrail = 0x80; // a UTF-8 byte after the lead
    static constexpr std::uint32_t kLastTrail = 0xBF;

    [[noreturn]] static constexpr void refuse(const char* message)
    {
        throw Error(message);
    }

    // Refuses a '%' before letter, or at the end (letter '\0'), each with a message that
    // names the letter among those like it.
    [[noreturn]] static constexpr void refuseConversion(CharT letter)
    {
        switch (letter) {
        case CharT('H'):
        case CharT('I'):
        case CharT('M'):
        case CharT('S'):
        case CharT('p'):
        case CharT('r'):
        case CharT('R'):
        case CharT('T'):
        case CharT('X'):
        case CharT('c'):
            refuse("a date has no time of day: %H %I %M %S %p %r %R %T %X %c");
        case CharT('z'):
        case CharT('Z'):
            refuse("a date has no time zone: %z %Z");
        case CharT('E'):
        case CharT('O'):
            refuse("a date's %E takes C x y Y, and its %O d e m u U V w W y");
        case CharT():
            refuse("a '%' ends a date's format");
        default:
            refuse("a date formats "
                   "%a %A %b %B %C %d %D %e %F %g %G %h %j %m %n %t %u %U %V %w %W %x %y %Y %%");
        }
    }

    // Reads "[[fill]align]" into padding_.
    template <class Iterator> constexpr Iterator parsePadding(Iterator it, Iterator end)
    {
        const Iterator start = it;
        const std::ptrdiff_t fill = fillUnits(it, end);
        if (fill != 0 && end - it > fill && isAlign(it[fill])) {
            it += fill + 1;
        } else if (it != end && isAlign(*it)) {
            ++it;
        } else if (fill == 0 && it != end && (*it < CharT() || *it > CharT(kLargestAscii))) {
            refuse("a date's fill is one UTF-8 character, not '{' or '}'");
        }
        padding_ = view(start, it);
        return it;
    }

    static constexpr bool isAlign(CharT c)
    {
        return c == CharT('<') || c == CharT('>') || c == CharT('^');
    }

    template <class Iterator>
    static constexpr std::basic_string_view<CharT> view(Iterator first, Iterator last)
    {
        if (first == last) {
            return {};
        }
        return {std::addressof(*first), static_cast<std::size_t>(last - first)};
    }

    // The code units of the character that starts at it, when it is a valid
    // fill: one UTF-8 character for char, UTF-16 where wchar_t has 16 bits,
    // UTF-32 otherwise; not '{' nor '}'. 0 for none.
    template <class Iterator> static constexpr std::ptrdiff_t fillUnits(Iterator it, Iterator end)
    {
        if (it == end || *it == CharT('{') || *it == CharT('}')) {
            return 0;
        }
        const auto unitAt = [&it](std::ptrdiff_t i) {
            return static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<CharT>>(it[i]));
        };
        const std::uint32_t unit = unitAt(0);
        const bool surrogate = unit >= kFirstSurrogate && unit <= kLastSurrogate;
        if constexpr (sizeof(CharT) == 1) {
            return utf8Units(it, end);
        } else if constexpr (sizeof(CharT) == 2) {
            // A high surrogate and a low one.
            const bool paired = unit < kFirstLowSurrogate && end - it >= 2 &&
                                unitAt(1) >= kFirstLowSurrogate && unitAt(1) <= kLastSurrogate;
            return surrogate ? (paired ? 2 : 0) : 1;
        } else {
            return unit <= kLastCodePoint && !surrogate ? 1 : 0;
        }
    }

    // The bytes of the UTF-8 character that starts at it, or 0. The lead
    // byte gives the length and the range of the second byte, which
    // excludes overlong forms, surrogates and code points beyond U+10FFFF;
    // later bytes are 80 to BF.
    template <class Iterator> static constexpr std::ptrdiff_t utf8Units(Iterator it, Iterator end)
    {
        const auto byteAt = [&it](std::ptrdiff_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(it[i]));
        };
        const std::uint32_t lead = byteAt(0);
        if (lead <= kLargestAscii) {
            return 1;
        }
        struct Form {
            std::uint32_t firstLead, lastLead;
            std::ptrdiff_t length;
            std::uint32_t low, high; // of the second byte
        };
        // The well-formed byte sequences of Unicode's table 3-7.
        constexpr std::array<Form, 8> kForms = {{
            {0xC2U, 0xDFU, 2, 0x80U, 0xBFU},
            {0xE0U, 0xE0U, 3, 0xA0U, 0xBFU},
            {0xE1U, 0xECU, 3, 0x80U, 0xBFU},
            {0xEDU, 0xEDU, 3, 0x80U, 0x9FU},
            {0xEEU, 0xEFU, 3, 0x80U, 0xBFU},
            {0xF0U, 0xF0U, 4, 0x90U, 0xBFU},
            {0xF1U, 0xF3U, 4, 0x80U, 0xBFU},
            {0xF4U, 0xF4U, 4, 0x80U, 0x8FU},
        }};
        Form form = {0, 0, 0, 0, 0};
        // std::find_if is constexpr from C++20 only.
        for (const Form& f : kForms) {
            // cppcheck-suppress useStlAlgorithm
            form = lead >= f.firstLead && lead <= f.lastLead ? f : form;
        }
        if (form.length == 0 || end - it < form.length) {
            return 0;
        }
        for (std::ptrdiff_t i = 1; i < form.length; ++i) {
            const std::uint32_t byte = byteAt(i);
            if (byte < (i == 1 ? form.low : kFirstTrail) ||
                byte > (i == 1 ? form.high : kLastTrail)) {
                return 0;
            }
        }
        return form.length;
    }

    // Reads a decimal number into value: kLargestWidth + 1 for any larger.
    template <class Iterator>
    static constexpr Iterator parseNumber(Iterator it, Iterator end, std::size_t& value)
    {
        value = 0;
        for (; it != end && *it >= CharT('0') && *it <= CharT('9'); ++it) {
            value = (value * kBase) + static_cast<std::size_t>(*it - CharT('0'));
            value = value > kLargestWidth ? kLargestWidth + 1 : value;
        }
        return it;
    }

    // Reads "[arg-id]}" of a width taken from an argument.
    template <class Context, class Iterator>
    constexpr Iterator parseWidthArgument(Context& context, Iterator it)
    {
        const auto end = context.end();
        hasWidthArgument_ = true;
        if (it != end && *it == CharT('}')) {
            widthArgument_ = static_cast<std::size_t>(context.next_arg_id());
            return it + 1;
        }
        const Iterator idStart = it;
        it = parseNumber(it, end, widthArgument_);
        if (widthArgument_ > kLargestWidth) {
            refuse("a date's width argument is at most 2147483647");
        }
        if (it == idStart || it == end || *it != CharT('}') ||
            (*idStart == CharT('0') && it - idStart > 1)) {
            refuse("a date's width argument is {} or {n}");
        }
        context.check_arg_id(static_cast<decltype(context.next_arg_id())>(widthArgument_));
        return it + 1;
    }

    std::basic_string_view<CharT> padding_;
    std::size_t width_ = 0;
    bool hasWidthArgument_ = false;
    std::size_t widthArgument_ = 0;
    bool localized_ = false;
    std::basic_string_view<CharT> layout_;
};

} // namespace data_detail

#endif // DATA_DATAOPTIONS_H
