// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// Reads any text through from_stream in a locale with eras, its own digits
// or padded names, with a format of the locale's forms, on char and wchar_t
// streams. The input is a byte that chooses the locale, one that chooses
// the format, then the text, in UTF-8.
// - Refused, the date is as it was.
// - The text is taken or refused alike on both streams, where it is UTF-8.
// - Taken as a calendar date, what the formatter writes with L in that
//   locale for the date read reads back as that date: the reader and the
//   writer agree on the locale's forms.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <iterator>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Data.h"
#include "DataLayout.h"
#include "DataText.h"
#include "fuzz_check.h"

namespace {

using data_fuzz::Outcome;
using data_fuzz::require;

constexpr std::array<const char*, 4> kLocales = {"ja_JP.UTF-8", "th_TH.UTF-8", "zh_TW.UTF-8",
                                                 "pl_PL.UTF-8"};

constexpr std::array<std::string_view, 10> kFormats = {
    "%Ex",        "%x",          "%EY %m %d",  "%d %m %EC %Ey", "%Ey %m %d %EC", "%Od.%Om.%EC%Ey",
    "%EY %Oe %b", "%d %m %C%Oy", "%Oe %B %EY", "%EC%Ey-%Om-%Od"};

template <class CharT>
Outcome readIn(const std::locale& locale, std::string_view format,
               const std::basic_string<CharT>& text)
{
    std::basic_istringstream<CharT> in(text);
    in.imbue(locale);
    const Data before(7, 8, 9);
    Data date = before;
    const std::basic_string<CharT> layout(format.begin(), format.end());
    Outcome outcome;
    outcome.taken = static_cast<bool>(from_stream(in, layout.c_str(), date));
    outcome.date = date;
    require(outcome.taken || date == before);
    return outcome;
}

// What the formatter writes for d with format and L in locale; false where
// it refuses the date.
template <class CharT>
bool writtenIn(const std::locale& locale, std::string_view format, const Data& d,
               std::basic_string<CharT>& text)
{
    try {
        data_detail::writeLayout<char, CharT, std::runtime_error>(
            d, format.data(), format.size(), std::back_inserter(text), &locale);
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

// text as wide characters, by the locale's conversion; false where it is
// not text in the locale's encoding.
bool widened(const std::locale& locale, const std::string& text, std::wstring& wide)
{
    const auto& codecvt = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(locale);
    std::mbstate_t state = {};
    wide.assign(text.size(), L'\0');
    const char* fromNext = nullptr;
    wchar_t* toNext = nullptr;
    const auto result = codecvt.in(state, text.data(), text.data() + text.size(), fromNext,
                                   wide.data(), wide.data() + wide.size(), toNext);
    wide.resize(static_cast<std::size_t>(toNext - wide.data()));
    // A sequence cut short at the end is kept in state, and is no text.
    return result == std::codecvt_base::ok && fromNext == text.data() + text.size() &&
           std::mbsinit(&state) != 0;
}

template <class CharT>
void readsBack(const std::locale& locale, std::string_view format, const Data& d)
{
    std::basic_string<CharT> text;
    if (writtenIn(locale, format, d, text)) {
        const Outcome again = readIn(locale, format, text);
        require(again.taken && again.date == d);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    // Made once: a locale is the C library's table, read from disk.
    static const std::array<std::locale, kLocales.size()> locales = {
        std::locale(kLocales[0]), std::locale(kLocales[1]), std::locale(kLocales[2]),
        std::locale(kLocales[3])};
    const std::locale& locale = locales[data[0] % locales.size()];
    const std::string_view format = kFormats[data[1] % kFormats.size()];
    const std::string text(data + 2, data + size);

    const Outcome narrow = readIn(locale, format, text);
    std::wstring wideText;
    if (widened(locale, text, wideText)) {
        const Outcome wide = readIn(locale, format, wideText);
        require(wide.taken == narrow.taken && wide.date == narrow.date);
    }
    // The C library's forms of what is no calendar date (a day -2, a month
    // 14) are its own, and no text that the reader need take.
    Data read = narrow.date;
    if (narrow.taken &&
        data_detail::isCalendarDate(read.podajRok(), read.podajMiesiac(), read.podajDzien())) {
        readsBack<char>(locale, format, narrow.date);
        readsBack<wchar_t>(locale, format, narrow.date);
    }
    return 0;
}
