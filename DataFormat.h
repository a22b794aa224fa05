// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATAFORMAT_H
#define DATA_DATAFORMAT_H

/// \file
/// Dates with std::format, where the standard library has `<format>`: the
/// format options (DataOptions.h) and the conversions of DataLayout.h.

#if __has_include(<version>)
#include <version>
#endif
#if defined(__cpp_lib_format)
#include <cstddef>
#include <format>
#include <iterator>
#include <locale>
#include <string>
#include <string_view>
#include <type_traits>
#endif

#include "Data.h"
#include "DataOptions.h"
#include "Sprawdka.h"

#if defined(__cpp_lib_format)
/// Whether dates format with std::format: the standard library's
/// `__cpp_lib_format` as a constant, for code that imports the module `data`.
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
            return write(d, context, context.out());
        }
        std::basic_string<CharT> text;
        write(d, context, std::back_inserter(text));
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

    // Writes d to out, in the formatting's locale where the options say L.
    template <class FormatContext, class Out>
    Out write(const Data& d, FormatContext& context, Out out) const
    {
        if (options_.localized()) {
            const std::locale locale = context.locale();
            return options_.write(d, out, &locale);
        }
        return options_.write(d, out, nullptr);
    }

    Options options_;
};

} // namespace data_detail

namespace std {

/// Formats a Data with std::format, as std::chrono formats a
/// year_month_day: `[[fill]align][width][L][layout]`.
///
/// - fill, align and width pad the whole text as for a string,
///   left-aligned unless told; the width may come from an argument, `{}` or
///   `{n}`, which must be an integer, not `bool` nor a character, and not
///   negative; without `L`, names and `%%x` are the C locale's, and with it
///   the formatting's locale (the global one unless one is given) writes
///   them and the `E` and `O` forms through its `std::time_put`, as
///   `strftime` does there; a date with `L` has a year of at least
///   -2147481748 and a month of at least -2147483647, which `struct tm`
///   holds.
/// - The layout is literal text and conversions; without one, the date's
///   text. Of any date: `%%Y` (the year, four digits at least), `%%m`, `%%d`
///   (two), `%%e` (the day, space-padded), `%%y` (the year's last two
///   digits), `%%C` (the floored century), `%%F` (`%%Y-%%m-%%d`), `%%D` and
///   `%%x` (`%%m/%%d/%%y`), `%%n`, `%%t` and `%%`. Of a calendar date only,
///   in the proleptic Gregorian calendar: `%%a` and `%%A` (the weekday's
///   name, abbreviated and whole), `%%b`, `%%h` and `%%B` (the month's),
///   `%%j` (the day of the year, three digits), `%%u` (the weekday, 1 for
///   Monday to 7), `%%w` (0 for Sunday to 6), `%%U` and `%%W` (the week of
///   the year from its first Sunday or Monday, 00 before it), `%%V`, `%%G`
///   and `%%g` (ISO 8601's week, its year and that year's last two digits).
///   `%%E` before `C x y Y` and `%%O` before `d e m u U V w W y` write as
///   the plain forms do, but with `L` (on Windows, whose C library has no
///   such forms, with `L` too).
///
/// Options that a date cannot take are refused with a std::format_error,
/// at compile time for a constant format string, with one of these
/// messages:
/// ~~~{.txt}
///     a date's format is [[fill]align][width][L][%-conversions]
///     a date's fill is one UTF-8 character, not '{' or '}'
///     a date's width is at most 2147483647
///     a date's width argument is {} or {n}
///     a date's width argument is at most 2147483647
///     '{' in a date's format
///     a '%' ends a date's format
///     a date has no time of day: %H %I %M %S %p %r %R %T %X %c
///     a date has no time zone: %z %Z
///     a date's %E takes C x y Y, and its %O d e m u U V w W y
///     a date formats %a %A %b %B %C %d %D %e %F %g %G %h %j %m %n %t %u %U %V %w %W %x %y %Y %%
/// ~~~
/// and, when the date is formatted, for its width argument and for a
/// conversion of a calendar date (here %%a) given a date that is none, a
/// month outside 1-12 or a day outside the month:
/// ~~~{.txt}
///     a date's width is no integer
///     a date's width is negative
///     %a needs a calendar date: a month 1-12 and a day of it
///     with L, a date's year is at least -2147481748 and its month at least -2147483647
/// ~~~
template <class CharT> struct formatter<Data, CharT> : data_detail::DateFormatter<CharT> {
};

/// Formats a Sprawdka as the Data it is.
template <class CharT> struct formatter<Sprawdka, CharT> : data_detail::DateFormatter<CharT> {
};

} // namespace std

#endif

#endif // DATA_DATAFORMAT_H
