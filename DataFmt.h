// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATAFMT_H
#define DATA_DATAFMT_H

/// \file
/// Dates with {fmt} 9 or later: the format options, the conversions and
/// the output of std::format (DataOptions.h), in C++17 too. Only code that
/// includes this header needs {fmt}; it checks a constant format string at
/// compile time wherever {fmt} checks one: in C++20, and in C++17 inside
/// FMT_STRING.

#include <cstddef>
#include <iterator>
#include <locale>
#include <string>

#include <fmt/format.h>

#include "Data.h"
#include "DataOptions.h"
#include "Sprawdka.h"

namespace data_detail {

template <class CharT> class FmtDateFormatter {
public:
    template <class ParseContext>
    constexpr auto parse(ParseContext& context) -> decltype(context.begin())
    {
        return options_.parse(context);
    }

    template <class FormatContext>
    auto format(const Data& d, FormatContext& context) const -> decltype(context.out())
    {
        if (!options_.padded()) {
            return write(d, context, context.out());
        }
        std::size_t width = options_.width();
        if (options_.hasWidthArgument()) {
            width = fmt::visit_format_arg(typename Options::WidthOf{},
                                          context.arg(static_cast<int>(options_.widthArgument())));
        }
        // {fmt}'s string formatter pads the text, with the fill, the
        // alignment and the width given: "*>12".
        std::basic_string<CharT> padding(options_.padding());
        if (width != 0) {
            const std::string digits = std::to_string(width);
            padding.append(digits.begin(), digits.end());
        }
        fmt::formatter<fmt::basic_string_view<CharT>, CharT> strings;
        fmt::basic_format_parse_context<CharT> options(
            fmt::basic_string_view<CharT>(padding.data(), padding.size()));
        strings.parse(options);
        fmt::basic_memory_buffer<CharT> text;
        write(d, context, std::back_inserter(text));
        return strings.format(fmt::basic_string_view<CharT>(text.data(), text.size()), context);
    }

private:
    using Options = DateFormatOptions<CharT, fmt::format_error>;

    // Writes d to out, in the formatting's locale where the options say L.
    template <class FormatContext, class Out>
    auto write(const Data& d, FormatContext& context, Out out) const -> Out
    {
        if (options_.localized()) {
            const auto locale = context.locale().template get<std::locale>();
            return options_.write(d, out, &locale);
        }
        return options_.write(d, out, nullptr);
    }

    Options options_;
};

} // namespace data_detail

namespace fmt {

/// Formats a Data with {fmt}, as std::formatter<Data> does with std::format
/// (DataFormat.h): the same options, the same text, the same refusals, each
/// a fmt::format_error with the same message.
template <class CharT> struct formatter<Data, CharT> : data_detail::FmtDateFormatter<CharT> {
};

/// Formats a Sprawdka as the Data it is.
template <class CharT> struct formatter<Sprawdka, CharT> : data_detail::FmtDateFormatter<CharT> {
};

} // namespace fmt

#endif // DATA_DATAFMT_H
