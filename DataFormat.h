// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATAFORMAT_H
#define DATA_DATAFORMAT_H

// Dates with std::format, where the standard library has <format>: the format
// options and the conversions of DataLayout.h.

#if __has_include(<version>)
#include <version>
#endif
#if defined(__cpp_lib_format)
#include <cstddef>
#include <format>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#endif

#include "Data.h"
#include "DataLayout.h"
#include "Sprawdka.h"

// Whether dates format with std::format: the standard library's
// __cpp_lib_format as a constant, for code that imports the module `data`.
#if defined(__cpp_lib_format)
inline constexpr bool dataHasFormat = true;
#else
inline constexpr bool dataHasFormat = false;
#endif

#if defined(__cpp_lib_format)

namespace data_detail {

template <class CharT> class DateFormatter {
public:
    constexpr typename std::basic_format_parse_context<CharT>::iterator
    parse(std::basic_format_parse_context<CharT>& context)
    {
        return options_.parse(context);
    }

    template <class FormatContext>
    typename FormatContext::iterator format(const Data& d, FormatContext& context) const
    {
        if (!options_.padded()) {
            return options_.write(d, context.out());
        }
        std::basic_string<CharT> text;
        options_.write(d, std::back_inserter(text));
        std::size_t width = options_.width();
        if (options_.hasWidthArgument()) {
            width = std::visit_format_arg(typename Options::WidthOf{},
                                          context.arg(options_.widthArgument()));
        }
        // The standard's string formatter pads it, with the fill and the
        // alignment given: "{:*>{}}".
        std::basic_string<CharT> padded{CharT('{'), CharT(':')};
        padded.append(options_.padding());
        padded.append({CharT('{'), CharT('}'), CharT('}')});
        const std::basic_string_view<CharT> textView = text;
        if constexpr (std::is_same_v<CharT, char>) {
            return std::vformat_to(context.out(), padded, std::make_format_args(textView, width));
        } else {
            return std::vformat_to(context.out(), padded, std::make_wformat_args(textView, width));
        }
    }

private:
    using Options = DateFormatOptions<CharT, std::format_error>;
    Options options_;
};

} // namespace data_detail

namespace std {

template <class CharT> struct formatter<Data, CharT> : data_detail::DateFormatter<CharT> {
};

template <class CharT> struct formatter<Sprawdka, CharT> : data_detail::DateFormatter<CharT> {
};

} // namespace std

#endif

#endif // DATA_DATAFORMAT_H
