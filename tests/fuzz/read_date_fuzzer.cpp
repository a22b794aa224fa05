// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// Reads any bytes as a date, into a Data and a Sprawdka, from char and
// wchar_t streams (with >> and with from_stream's %F) and with from_chars,
// and holds each read to a second statement of the text's rule, written on
// strings rather than numbers: whether the text is taken, the fields, how
// far the reader went, and from_chars's error. A date that is read prints a
// text that reads back as the same date; a text that is refused leaves the
// date as it was; a Sprawdka takes exactly the dates whose fields its
// setters accept.

#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "Data.h"
#include "DataText.h"
#include "Sprawdka.h"
#include "fuzz_check.h"

namespace {

using data_fuzz::Outcome;
using data_fuzz::require;

// ---- The rule, stated on strings ---------------------------------------------

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A field's form: at least `width` digits, none of them a leading zero
// beyond the width, and no '-' before a zero.
bool isFieldForm(std::string_view sign, std::string_view digits, std::size_t width)
{
    if (digits.size() < width || (digits.size() > width && digits.front() == '0')) {
        return false;
    }
    return sign.empty() || digits.find_first_not_of('0') != std::string_view::npos;
}

// Within int32_t, compared as digit strings.
bool fitsInt32(std::string_view sign, std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    const std::string_view significant =
        first == std::string_view::npos ? std::string_view() : digits.substr(first);
    const std::string_view largest = sign.empty() ? "2147483647" : "2147483648";
    return significant.size() < largest.size() ||
           (significant.size() == largest.size() && significant <= largest);
}

bool isFieldText(std::string_view sign, std::string_view digits, std::size_t width)
{
    return isFieldForm(sign, digits, width) && fitsInt32(sign, digits);
}

// from_chars's rule: no white space skipped; every field of the date's form
// and within int32_t, or invalid_argument with nothing consumed when one is
// not of the form, result_out_of_range past the text when all are but one
// is beyond int32_t.
std::errc charsByTheRule(std::string_view text, Outcome& outcome)
{
    constexpr std::array<std::size_t, 3> kWidths = {4, 2, 2};
    std::array<long, 3> fields = {};
    bool fits = true;
    std::size_t at = 0;
    outcome = Outcome();
    for (std::size_t k = 0; k < 3; ++k) {
        if (k > 0) {
            if (at == text.size() || text[at] != '-') {
                return std::errc::invalid_argument;
            }
            ++at;
        }
        const std::size_t signStart = at;
        if (at < text.size() && text[at] == '-') {
            ++at;
        }
        const std::size_t digitsStart = at;
        while (at < text.size() && isDigit(text[at])) {
            ++at;
        }
        const std::string_view sign = text.substr(signStart, digitsStart - signStart);
        const std::string_view digits = text.substr(digitsStart, at - digitsStart);
        if (!isFieldForm(sign, digits, kWidths[k])) {
            return std::errc::invalid_argument;
        }
        if (!fitsInt32(sign, digits)) {
            fits = false;
            continue;
        }
        fields[k] = std::stol(std::string(text.substr(signStart, at - signStart)));
    }
    outcome.consumed = at;
    if (!fits) {
        return std::errc::result_out_of_range;
    }
    outcome.taken = true;
    outcome.date = Data(static_cast<std::int32_t>(fields[2]), static_cast<std::int32_t>(fields[1]),
                        static_cast<std::int32_t>(fields[0]));
    return std::errc{};
}

Outcome byTheRule(std::string_view text)
{
    constexpr std::array<std::size_t, 3> kWidths = {4, 2, 2};
    Outcome outcome;
    std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string_view::npos) {
        outcome.consumed = text.size();
        return outcome;
    }
    std::array<long, 3> fields = {};
    for (std::size_t k = 0; k < 3; ++k) {
        if (k > 0) {
            if (at == text.size() || text[at] != '-') {
                outcome.consumed = at;
                return outcome;
            }
            ++at;
        }
        const std::size_t signStart = at;
        if (at < text.size() && text[at] == '-') {
            ++at;
        }
        const std::size_t digitsStart = at;
        while (at < text.size() && isDigit(text[at])) {
            ++at;
        }
        const std::string_view sign = text.substr(signStart, digitsStart - signStart);
        const std::string_view digits = text.substr(digitsStart, at - digitsStart);
        if (!isFieldText(sign, digits, kWidths[k])) {
            outcome.consumed = at;
            return outcome;
        }
        fields[k] = std::stol(std::string(text.substr(signStart, at - signStart)));
    }
    outcome.taken = true;
    outcome.date = Data(static_cast<std::int32_t>(fields[2]), static_cast<std::int32_t>(fields[1]),
                        static_cast<std::int32_t>(fields[0]));
    outcome.consumed = at;
    return outcome;
}

// ---- The reader ------------------------------------------------------------------

// Reads text on a CharT stream into a T that holds before, and checks that
// a refused text left it be and a read one prints a text that reads back.
template <class CharT, class T> Outcome byTheReader(const std::string& text, const T& before)
{
    std::basic_istringstream<CharT> in(std::basic_string<CharT>(text.begin(), text.end()));
    T date = before;
    Outcome outcome;
    outcome.taken = static_cast<bool>(in >> date);
    outcome.date = date;
    in.clear();
    outcome.consumed = static_cast<std::size_t>(in.tellg());
    if (!outcome.taken) {
        require(date == before);
        return outcome;
    }
    std::basic_ostringstream<CharT> out;
    out << date;
    std::basic_istringstream<CharT> again(out.str());
    T reread = before;
    require(static_cast<bool>(again >> reread) && reread == date && again.eof());
    return outcome;
}

// Reads text with from_stream and format into a T that holds before, and
// checks that a refused text left it be.
template <class CharT, class T>
Outcome byFormat(const std::string& text, const CharT* format, const T& before)
{
    std::basic_istringstream<CharT> in(std::basic_string<CharT>(text.begin(), text.end()));
    T date = before;
    Outcome outcome;
    outcome.taken = static_cast<bool>(from_stream(in, format, date));
    outcome.date = date;
    in.clear();
    outcome.consumed = static_cast<std::size_t>(in.tellg());
    require(outcome.taken || date == before);
    return outcome;
}

// Reads text with from_chars into a T that holds before, and checks that an
// error left it be.
template <class T> std::errc byFromChars(const std::string& text, const T& before, Outcome& outcome)
{
    T date = before;
    const std::from_chars_result r = from_chars(text.data(), text.data() + text.size(), date);
    outcome.taken = r.ec == std::errc{};
    outcome.date = date;
    outcome.consumed = static_cast<std::size_t>(r.ptr - text.data());
    require(outcome.taken || date == before);
    return r.ec;
}

bool sameOutcome(const Outcome& a, const Outcome& b)
{
    return a.taken == b.taken && a.consumed == b.consumed && (!a.taken || a.date == b.date);
}

bool inRange(std::int32_t value, std::int32_t largest)
{
    return value >= 1 && value <= largest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string text(bytes, bytes + size);
    const Outcome rule = byTheRule(text);

    const Outcome asData = byTheReader<char>(text, Data(7, 8, 9));
    require(sameOutcome(asData, rule));
    // The same characters on a wchar_t stream.
    require(sameOutcome(byTheReader<wchar_t>(text, Data(7, 8, 9)), rule));

    // A Sprawdka, starting out of range, takes the text that a Data takes
    // when its setters take every field, and otherwise refuses it at the
    // same place.
    Data read = rule.date;
    const bool settersTakeIt = rule.taken && inRange(read.podajDzien(), 31) &&
                               inRange(read.podajMiesiac(), 12) && inRange(read.podajRok(), 9999);
    const Outcome asSprawdka = byTheReader<char>(text, Sprawdka(0, 13, -5));
    require(asSprawdka.taken == settersTakeIt && asSprawdka.consumed == rule.consumed);
    require(!settersTakeIt || asSprawdka.date == rule.date);

    // from_stream with %F, or the same spelt out, reads what the rule
    // reads, with no white space skipped before the date.
    Outcome unskipped;
    if (text.empty() || std::string_view(" \t\n\v\f\r").find(text[0]) == std::string_view::npos) {
        unskipped = rule;
    }
    require(sameOutcome(byFormat<char>(text, "%F", Data(7, 8, 9)), unskipped));
    require(sameOutcome(byFormat<wchar_t>(text, L"%Y-%m-%d", Data(7, 8, 9)), unskipped));

    // from_chars, by its own rule; into a Sprawdka, a date its setters would
    // not take whole is out of range past the text.
    Outcome charsRule;
    const std::errc charsError = charsByTheRule(text, charsRule);
    Outcome charsData;
    require(byFromChars(text, Data(7, 8, 9), charsData) == charsError);
    require(sameOutcome(charsData, charsRule));
    Outcome charsSprawdka;
    const std::errc sprawdkaError = byFromChars(text, Sprawdka(0, 13, -5), charsSprawdka);
    read = charsRule.date;
    const bool settersTakeChars = charsRule.taken && inRange(read.podajDzien(), 31) &&
                                  inRange(read.podajMiesiac(), 12) &&
                                  inRange(read.podajRok(), 9999);
    require(sprawdkaError ==
            (charsRule.taken && !settersTakeChars ? std::errc::result_out_of_range : charsError));
    require(charsSprawdka.consumed == charsRule.consumed &&
            charsSprawdka.taken == settersTakeChars);
    require(!settersTakeChars || charsSprawdka.date == charsRule.date);
    return 0;
}
