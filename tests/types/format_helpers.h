// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_TESTS_TYPES_FORMAT_HELPERS_H
#define DATA_TESTS_TYPES_FORMAT_HELPERS_H

// What the tests of formatting share: the library under test as lib, std
// or, built with DATA_TEST_FMT, {fmt}; and formatting with a format known
// only at run time.

#include <locale>
#include <string>
#include <string_view>
#include <type_traits>

#if defined(DATA_TEST_FMT)
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "DataFmt.h"

namespace lib = fmt;
#else
#include <format>

#include "DataFormat.h"

namespace lib = std;
#endif

namespace data_test {

// format with args, on either character type.
template <class CharT, class... Args>
std::basic_string<CharT> vformatted(std::basic_string_view<CharT> format, const Args&... args)
{
#if defined(DATA_TEST_FMT)
    return fmt::vformat(fmt::basic_string_view<CharT>(format.data(), format.size()),
                        fmt::make_format_args<fmt::buffer_context<CharT>>(args...));
#else
    if constexpr (std::is_same_v<CharT, char>) {
        return std::vformat(format, std::make_format_args(args...));
    } else {
        return std::vformat(format, std::make_wformat_args(args...));
    }
#endif
}

// format with args in locale, on either character type.
template <class CharT, class... Args>
std::basic_string<CharT> vformattedIn(const std::locale& locale,
                                      std::basic_string_view<CharT> format, const Args&... args)
{
#if defined(DATA_TEST_FMT)
    return fmt::vformat(locale, fmt::basic_string_view<CharT>(format.data(), format.size()),
                        fmt::make_format_args<fmt::buffer_context<CharT>>(args...));
#else
    if constexpr (std::is_same_v<CharT, char>) {
        return std::vformat(locale, format, std::make_format_args(args...));
    } else {
        return std::vformat(locale, format, std::make_wformat_args(args...));
    }
#endif
}

// The message of the format_error that formatting with format throws, or
// "no error".
template <class CharT, class... Args>
std::string refusal(std::basic_string_view<CharT> format, const Args&... args)
{
    try {
        static_cast<void>(vformatted(format, args...));
    } catch (const lib::format_error& e) {
        return e.what();
    }
    return "no error";
}

template <class CharT, class... Args> std::string refusal(const CharT* format, const Args&... args)
{
    return refusal(std::basic_string_view<CharT>(format), args...);
}

} // namespace data_test

#endif // DATA_TESTS_TYPES_FORMAT_HELPERS_H
