// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// Reads any text with any format through from_stream, on char and wchar_t
// streams, and holds each read to a second statement of its rule, as the
// formatter's writer sees it. The input is a date (twelve bytes: day, month
// and year), then the format up to a NUL byte, then the text.
// - The text is taken or refused alike on both streams, and on a stream
//   buffer that holds a character at a time, which from_stream reads by the
//   format's layout whatever its shape: the same date, the same characters
//   read, the same eofbit; refused, the date is as it was.
// - Taken, the text read is what the formatter writes for the date read
//   with that format, or with %EY and %EC unpadded, but for white space,
//   which the format's spaces take in any amount, and for a name's case
//   and length: a month's or a weekday's may be whole or abbreviated.
// - Where the format names the date once, by its fields or by its ISO
//   week, its fields stand apart (no field or digit right after one), no
//   name stands before a letter and no white space follows white space, the
//   formatter's text for the input's date reads back whole as that date:
//   made a calendar date where the format has a conversion that needs one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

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
    outcome.ended = in.eof();
    in.clear();
    outcome.consumed = static_cast<std::size_t>(in.tellg());
    require(outcome.taken || date == before);
    return outcome;
}

// A stream buffer over a text whose get area holds one character at a
// time, so that from_stream reads it by its layout whatever the format.
class TrickleBuffer : public std::streambuf {
public:
    explicit TrickleBuffer(std::string text) : text_(std::move(text)) {}

    // The characters taken from the buffer.
    [[nodiscard]] std::size_t taken() const
    {
        return gptr() == nullptr ? 0 : static_cast<std::size_t>(gptr() - text_.data());
    }

protected:
    int_type underflow() override
    {
        char* const at = egptr() == nullptr ? text_.data() : egptr();
        if (at == text_.data() + text_.size()) {
            return traits_type::eof();
        }
        setg(at, at, at + 1);
        return traits_type::to_int_type(*at);
    }

private:
    std::string text_;
};

// readWith's read on a TrickleBuffer: the same outcome.
void requireReadByCharacterAlike(const std::string& format, const std::string& text,
                                 const Outcome& read)
{
    TrickleBuffer buffer(text);
    std::istream in(&buffer);
    Data date(7, 8, 9);
    const bool taken = static_cast<bool>(from_stream(in, format.c_str(), date));
    require(taken == read.taken && date == read.date && buffer.taken() == read.consumed);
    require(in.eof() == read.ended);
}

// What the formatter writes for d with layout.
std::string written(const Data& d, const std::string& layout)
{
    std::string text;
    data_detail::writeLayout<char, char, std::runtime_error>(d, layout.data(), layout.size(),
                                                             std::back_inserter(text));
    return text;
}

// What the formatter writes for d with layout, but %EY and %EC without
// padding, as the C library writes them: the year 20 as 20, its century 0.
std::string writtenUnpadded(const Data& d, const std::string& layout)
{
    std::string text;
    std::size_t from = 0;
    for (std::size_t i = 0; i + 2 < layout.size(); ++i) {
        if (layout[i] != '%') {
            continue;
        }
        if (layout[i + 1] == 'E' && (layout[i + 2] == 'Y' || layout[i + 2] == 'C')) {
            const std::int64_t year = data_detail::Fields::rok(d);
            text += written(d, layout.substr(from, i - from));
            text +=
                std::to_string(layout[i + 2] == 'Y' ? year : data_detail::floorDivide(year, 100));
            from = i + 3;
        }
        ++i; // the letter after '%', or the second '%' of %%
    }
    return text + written(d, layout.substr(from));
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

// The text in lower case, each month's and weekday's whole name made its
// abbreviation: two texts that differ only in their names' case and
// length are the same.
std::string withShortNames(const std::string& text)
{
    constexpr std::array<std::string_view, 19> kWhole = {
        "january",   "february", "march",    "april",    "june",   "july",   "august",
        "september", "october",  "november", "december", "sunday", "monday", "tuesday",
        "wednesday", "thursday", "friday",   "saturday", "may"};
    std::string lower;
    for (const char c : text) {
        lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    for (const std::string_view whole : kWhole) {
        for (std::size_t at = lower.find(whole); at != std::string::npos;
             at = lower.find(whole, at + 3)) {
            lower.replace(at, whole.size(), whole.substr(0, 3));
        }
    }
    return lower;
}

bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// What an element of a format is, as far as reading back goes: a field
// (a conversion that ends in digits), a name, white space, other text, or a
// conversion that from_stream does not read.
enum class Element { kField, kName, kSpace, kOther, kUnknown };

Element elementOf(char letter)
{
    if (std::string_view("YmdeyCFjuwVGDx").find(letter) != std::string_view::npos) {
        return Element::kField;
    }
    if (std::string_view("aAbBh").find(letter) != std::string_view::npos) {
        return Element::kName;
    }
    if (letter == 'n' || letter == 't') {
        return Element::kSpace;
    }
    return letter == '%' ? Element::kOther : Element::kUnknown;
}

// Whether the conversion of letter needs a calendar date.
bool needsCalendar(char letter)
{
    return std::string_view("aAbBhjuwVG").find(letter) != std::string_view::npos;
}

// How many times a format names each part of the date.
struct Names {
    int year = 0;
    int century = 0;
    int yearOfCentury = 0;
    int month = 0;
    int day = 0;
    int weekday = 0;
    int isoYear = 0;
    int isoWeek = 0;

    void add(char letter)
    {
        const auto in = [letter](std::string_view letters) {
            return letters.find(letter) != std::string_view::npos ? 1 : 0;
        };
        year += in("YF");
        century += in("C");
        yearOfCentury += in("yDx");
        month += in("mFDxjbBh");
        day += in("deFDxj");
        weekday += in("aAuw");
        isoYear += in("G");
        isoWeek += in("V");
    }

    // The date once: each field, the year by %Y or by %C and %y together,
    // and a weekday besides, at most; or the ISO week's year, week and
    // weekday, and nothing else.
    [[nodiscard]] bool onceEach() const
    {
        const bool oneYear = (year == 1 && century == 0 && yearOfCentury == 0) ||
                             (year == 0 && century == 1 && yearOfCentury == 1);
        const bool fields =
            oneYear && month == 1 && day == 1 && weekday <= 1 && isoYear == 0 && isoWeek == 0;
        const bool isoWeekDate = isoYear == 1 && isoWeek == 1 && weekday == 1 && year == 0 &&
                                 century == 0 && yearOfCentury == 0 && month == 0 && day == 0;
        return fields || isoWeekDate;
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
        const bool letter =
            element == Element::kOther && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
        if (element == Element::kUnknown ||
            (before == Element::kField && (element == Element::kField || digit)) ||
            (before == Element::kName && (element == Element::kName || letter)) ||
            (before == Element::kSpace && element == Element::kSpace)) {
            return false;
        }
        before = element;
    }
    return names.onceEach();
}

// d, or, where the format has a conversion that needs a calendar date, one
// made of it: month 1-12, a day of it, and a year whose ISO week's year an
// int32_t holds.
Data calendarDateFor(const Data& d, const std::string& format)
{
    bool calendar = false;
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] == '%') {
            calendar = calendar || needsCalendar(format[++i]);
        }
    }
    if (!calendar) {
        return d;
    }
    Data fields = d;
    const auto within = [](std::int32_t value, std::int64_t count) {
        const std::int64_t rest = std::int64_t{value} % count;
        return static_cast<std::int32_t>(rest < 0 ? rest + count : rest) + 1;
    };
    const std::int32_t month = within(fields.podajMiesiac(), 12);
    const std::int32_t year = fields.podajRok() / 2;
    const std::int32_t day = within(fields.podajDzien(), data_detail::daysInMonth(year, month));
    return {day, month, year};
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
    requireReadByCharacterAlike(format, text, read);
    if (read.taken) {
        const std::string taken = withShortNames(withoutSpace(text.substr(0, read.consumed)));
        require(taken == withShortNames(withoutSpace(written(read.date, format))) ||
                taken == withShortNames(withoutSpace(writtenUnpadded(read.date, format))));
    }

    if (readsBack(format)) {
        const Data calendarDate = calendarDateFor(date, format);
        const std::string dateText = written(calendarDate, format);
        for (const Outcome& back :
             {readWith<char>(format, dateText), readWith<wchar_t>(format, dateText)}) {
            require(back.taken && back.date == calendarDate && back.consumed == dateText.size());
        }
    }
    return 0;
}
