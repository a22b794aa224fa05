// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// Reads any text with any format through from_stream, on char and wchar_t
// streams, and holds each read to a second statement of its rule, as the
// formatter's writer sees it. The input is a date (twelve bytes: day, month
// and year), then the format up to a NUL byte, then the text.
// - The text is taken or refused alike on both streams; refused, the date
//   is as it was.
// - Taken, the text read is what the formatter writes for the date read
//   with that format, but for white space, which the format's spaces take
//   in any amount.
// - Where the format names each field once, its fields stand apart (no
//   field or digit right after one) and no white space follows white space,
//   the formatter's text for the input's date reads back whole as that date.

#include <cstddef>
#include <cstdint>
#include <cstring>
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

template <class CharT> std::basic_string<CharT> widen(const std::string& bytes)
{
    std::basic_string<CharT> wide;
    for (const char c : bytes) {
        wide += static_cast<CharT>(static_cast<unsigned char>(c));
    }
    return wide;
}

template <class CharT> Outcome readWith(const std::string& format, const std::string& text)
{
    std::basic_istringstream<CharT> in(widen<CharT>(text));
    const Data before(7, 8, 9);
    Data date = before;
    Outcome outcome;
    outcome.taken = static_cast<bool>(from_stream(in, widen<CharT>(format).c_str(), date));
    outcome.date = date;
    in.clear();
    outcome.consumed = static_cast<std::size_t>(in.tellg());
    require(outcome.taken || date == before);
    return outcome;
}

// What the formatter writes for d with layout.
std::string written(const Data& d, const std::string& layout)
{
    std::string text;
    data_detail::writeLayout<char, char, std::runtime_error>(d, layout.data(), layout.size(),
                                                             std::back_inserter(text));
    return text;
}

std::string withoutSpace(const std::string& text)
{
    const auto& ctype = std::use_facet<std::ctype<char>>(std::locale::classic());
    std::string kept;
    for (const char c : text) {
        if (!ctype.is(std::ctype_base::space, c)) {
            kept += c;
        }
    }
    return kept;
}

bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// What an element of a format is, as far as reading back goes: a field
// (a conversion that ends in digits), white space, other text, or a
// conversion that a date has not.
enum class Element { kField, kSpace, kOther, kUnknown };

Element elementOf(char letter)
{
    if (std::string_view("YmdeyCF").find(letter) != std::string_view::npos) {
        return Element::kField;
    }
    if (letter == 'n' || letter == 't') {
        return Element::kSpace;
    }
    return letter == '%' ? Element::kOther : Element::kUnknown;
}

// How many times a format names each part of the date.
struct Names {
    int year = 0;
    int century = 0;
    int yearOfCentury = 0;
    int month = 0;
    int day = 0;

    void add(char letter)
    {
        year += letter == 'Y' || letter == 'F' ? 1 : 0;
        century += letter == 'C' ? 1 : 0;
        yearOfCentury += letter == 'y' ? 1 : 0;
        month += letter == 'm' || letter == 'F' ? 1 : 0;
        day += letter == 'd' || letter == 'e' || letter == 'F' ? 1 : 0;
    }

    // Each field once: the year by %Y, or by %C and %y together.
    [[nodiscard]] bool onceEach() const
    {
        const bool oneYear = (year == 1 && century == 0 && yearOfCentury == 0) ||
                             (year == 0 && century == 1 && yearOfCentury == 1);
        return oneYear && month == 1 && day == 1;
    }
};

// Whether the format reads back what the formatter writes with it, by the
// rule above.
bool readsBack(const std::string& format)
{
    Names names;
    Element before = Element::kOther;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        Element element = isSpace(c) ? Element::kSpace : Element::kOther;
        if (c == '%') {
            if (++i == format.size()) {
                return false;
            }
            element = elementOf(format[i]);
            names.add(format[i]);
        }
        const bool digit = c >= '0' && c <= '9';
        if (element == Element::kUnknown ||
            (before == Element::kField && (element == Element::kField || digit)) ||
            (before == Element::kSpace && element == Element::kSpace)) {
            return false;
        }
        before = element;
    }
    return names.onceEach();
}

std::int32_t int32At(const std::uint8_t* bytes)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    constexpr std::size_t kDateBytes = 12;
    if (size < kDateBytes) {
        return 0;
    }
    const Data date(int32At(bytes), int32At(bytes + 4), int32At(bytes + 8));
    const std::string rest(bytes + kDateBytes, bytes + size);
    const std::size_t nul = rest.find('\0');
    const std::string format = rest.substr(0, nul);
    const std::string text = nul == std::string::npos ? std::string() : rest.substr(nul + 1);

    const Outcome read = readWith<char>(format, text);
    const Outcome wide = readWith<wchar_t>(format, text);
    require(wide.taken == read.taken && wide.consumed == read.consumed);
    require(!read.taken || wide.date == read.date);
    if (read.taken) {
        require(withoutSpace(text.substr(0, read.consumed)) ==
                withoutSpace(written(read.date, format)));
    }

    if (readsBack(format)) {
        const std::string dateText = written(date, format);
        for (const Outcome& back :
             {readWith<char>(format, dateText), readWith<wchar_t>(format, dateText)}) {
            require(back.taken && back.date == date && back.consumed == dateText.size());
        }
    }
    return 0;
}
