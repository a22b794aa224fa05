// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATALOCALE_H
#define DATA_DATALOCALE_H

/// \file
/// What a locale's C library writes for the E and O forms, for from_stream
/// to read back: the eras that number its years, its own digits, and its
/// date layouts. Where the C library has no table of eras to ask (every C
/// library but GNU's, which is also the only one that writes eras), a locale
/// has none.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <locale>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#if defined(__GLIBC__)
#include <langinfo.h>
#include <locale.h> // NOLINT(modernize-deprecated-headers): POSIX's newlocale
#endif

#include "DataChars.h"
#include "DataLayout.h"

/// \cond DETAIL
namespace data_detail {

// A text that a locale writes, as a reader matches it: before, then, where
// numbered, a number in decimal, then after.
template <class CharT> struct Pattern {
    std::basic_string<CharT> before;
    bool numbered = false;
    std::basic_string<CharT> after;
};

// A day of an era's table: the years before 1 are 0, -1, and on.
struct TableDay {
    std::int64_t year;
    std::int32_t month;
    std::int32_t day;
};

constexpr bool isBefore(const TableDay& a, const TableDay& b) noexcept
{
    return a.year != b.year     ? a.year < b.year
           : a.month != b.month ? a.month < b.month
                                : a.day < b.day;
}

// An era, one row of a locale's table: its name, as %EC writes it, and a
// year of it as %EY does. Its years are numbered from offset, its first,
// on from firstYear, or back from it where direction is -1.
template <class CharT> struct Era {
    std::int64_t firstYear = 0;
    std::int64_t offset = 0;
    std::int64_t direction = 1;
    // Its days: from first to last, or back from first to last.
    TableDay first = {};
    TableDay last = {};
    Pattern<CharT> name;
    Pattern<CharT> year;

    // The year that is yearOfEra of this era.
    [[nodiscard]] std::int64_t yearOf(std::int64_t yearOfEra) const
    {
        return firstYear + ((yearOfEra - offset) * direction);
    }

    // Whether the day is one of its days.
    [[nodiscard]] bool holds(const TableDay& day) const
    {
        const bool forward = !isBefore(last, first);
        const TableDay& from = forward ? first : last;
        const TableDay& to = forward ? last : first;
        return !isBefore(day, from) && !isBefore(to, day);
    }

    // Whether the two number the same years alike.
    [[nodiscard]] bool numbersAs(const Era& other) const
    {
        return direction == other.direction &&
               firstYear - (offset * direction) == other.firstYear - (other.offset * direction);
    }
};

// The most patterns that a reader chooses among: the locale's digits for 0
// to 99, or its eras, of which a table beyond this many is not read.
inline constexpr std::size_t kMostPatterns = 100;

// What a reader matched: the pattern's index, or kMostPatterns for none,
// its number, and whether it took any character.
struct PatternRead {
    std::size_t index = kMostPatterns;
    std::int64_t number = 0;
    bool took = false;
};

// How far a reader has matched one pattern.
struct PatternMatch {
    enum class Part { kBefore, kNumber, kAfter };
    Part part = Part::kBefore;
    std::size_t at = 0;
    std::int64_t number = 0;
    int digits = 0;
};

// Whether the match goes on with c, which it then takes.
template <class CharT> bool goesOn(const Pattern<CharT>& pattern, PatternMatch& match, CharT c)
{
    using Part = PatternMatch::Part;
    if (match.part == Part::kBefore) {
        if (match.at < pattern.before.size()) {
            return pattern.before[match.at++] == c;
        }
        if (!pattern.numbered) {
            return false;
        }
        match.part = Part::kNumber;
    }
    if (match.part == Part::kNumber) {
        const auto offset = static_cast<std::make_unsigned_t<CharT>>(c - CharT('0'));
        if (offset < kBase && match.digits < kMostDigits) {
            match.number = (match.number * kBase) + offset;
            ++match.digits;
            return true;
        }
        if (match.digits == 0) {
            return false;
        }
        match.part = Part::kAfter;
        match.at = 0;
    }
    return match.at < pattern.after.size() && pattern.after[match.at++] == c;
}

// Whether the match has the whole pattern.
template <class CharT> bool isWhole(const Pattern<CharT>& pattern, const PatternMatch& match)
{
    using Part = PatternMatch::Part;
    switch (match.part) {
    case Part::kBefore:
        return match.at == pattern.before.size() && !pattern.numbered;
    case Part::kNumber:
        return match.digits != 0 && pattern.after.empty();
    default:
        return match.at == pattern.after.size();
    }
}

// Reads the longest text that one of count patterns (patternOf(i), in
// order) matches, taking characters from source while one of them goes on
// with the text: the first that is whole where the longest ends. What was
// taken past it is handed back, as a form on a char stream may begin with
// the bytes of another's character (五 and 五十 in UTF-8, before 八).
template <class CharT, class Traits, class Source, class PatternOf>
PatternRead readPattern(std::size_t count, const PatternOf& patternOf, Source& source)
{
    std::array<PatternMatch, kMostPatterns> matches = {};
    std::array<bool, kMostPatterns> live = {};
    for (std::size_t i = 0; i < count; ++i) {
        live[i] = true;
    }
    PatternRead read;
    std::size_t taken = 0;
    std::size_t wholeAt = 0;
    for (;;) {
        for (std::size_t i = 0; i < count; ++i) {
            if (live[i] && isWhole(patternOf(i), matches[i])) {
                read.index = i;
                read.number = matches[i].number;
                wholeAt = taken;
                break;
            }
        }
        if (source.atEnd()) {
            break;
        }
        const CharT c = Traits::to_char_type(source.next());
        std::array<bool, kMostPatterns> goingOn = {};
        bool any = false;
        for (std::size_t i = 0; i < count; ++i) {
            PatternMatch match = matches[i];
            if (live[i] && goesOn(patternOf(i), match, c)) {
                matches[i] = match;
                goingOn[i] = true;
                any = true;
            }
        }
        if (!any) {
            break;
        }
        live = goingOn;
        source.skip();
        ++taken;
    }
    read.took = taken != 0;
    if (read.index != kMostPatterns && wholeAt != taken && !source.putBack(taken - wholeAt)) {
        read.index = kMostPatterns;
    }
    return read;
}

// text, in the locale's multibyte encoding, as CharT: char and wchar_t,
// which time_put writes; empty for others, or for what does not convert.
template <class CharT>
std::basic_string<CharT> widened(const std::locale& locale, std::string_view text)
{
    if constexpr (std::is_same_v<CharT, char>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<CharT, wchar_t>) {
        const auto& codecvt = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(locale);
        std::mbstate_t state = {};
        std::wstring wide(text.size(), L'\0');
        const char* fromNext = nullptr;
        wchar_t* toNext = nullptr;
        const auto result = codecvt.in(state, text.data(), text.data() + text.size(), fromNext,
                                       wide.data(), wide.data() + wide.size(), toNext);
        if (result != std::codecvt_base::ok && result != std::codecvt_base::noconv) {
            return {};
        }
        wide.resize(static_cast<std::size_t>(toNext - wide.data()));
        return wide;
    } else {
        return {};
    }
}

// Takes a number, with an optional '-', from the front of text.
inline bool takeNumber(std::string_view& text, std::int64_t& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// Takes "field:" from the front of text.
inline std::string_view takeField(std::string_view& text)
{
    const std::size_t colon = text.find(':');
    const std::string_view field = text.substr(0, colon);
    text.remove_prefix(colon == std::string_view::npos ? text.size() : colon + 1);
    return field;
}

// A day of an era's table, "[-]yyyy/mm/dd", or its "-*" or "+*", the days
// before and after every other; a year before 1 is written as its
// distance before 1.
inline bool tableDayOf(std::string_view text, TableDay& day)
{
    constexpr std::int64_t kFarthest = std::int64_t{1} << 40;
    if (text == "-*" || text == "+*") {
        day = {text[0] == '-' ? -kFarthest : kFarthest, 1, 1};
        return true;
    }
    std::int64_t month = 0;
    std::int64_t dayOfMonth = 0;
    const auto takeSlash = [&text] {
        const bool slash = !text.empty() && text[0] == '/';
        text.remove_prefix(slash ? 1 : 0);
        return slash;
    };
    if (!takeNumber(text, day.year) || !takeSlash() || !takeNumber(text, month) || !takeSlash() ||
        !takeNumber(text, dayOfMonth) || !text.empty()) {
        return false;
    }
    day.year += day.year < 0 ? 1 : 0;
    day.month = static_cast<std::int32_t>(month);
    day.day = static_cast<std::int32_t>(dayOfMonth);
    return true;
}

// The era that a row of a C library's table writes,
// "direction:offset:first day:last day:name:format": its years count up
// from the first day toward the last where direction is '+', down where it
// is '-'. Its format writes a year of it with %EC for the name, %Ey for the
// year of the era and %% for '%'. False for a row that is none, or whose
// format has anything else.
template <class CharT> bool eraOf(const std::locale& locale, std::string_view row, Era<CharT>& era)
{
    const std::string_view direction = takeField(row);
    std::string_view offset = takeField(row);
    TableDay first = {};
    TableDay last = {};
    if ((direction != "+" && direction != "-") || !takeNumber(offset, era.offset) ||
        !offset.empty() || !tableDayOf(takeField(row), first) ||
        !tableDayOf(takeField(row), last)) {
        return false;
    }
    era.firstYear = first.year;
    era.first = first;
    era.last = last;
    era.direction = (direction == "+") == !isBefore(last, first) ? 1 : -1;
    const std::string_view name = takeField(row);
    era.name.before = widened<CharT>(locale, name);
    std::string before;
    std::string after;
    for (std::size_t at = 0; at < row.size(); ++at) {
        std::string& text = era.year.numbered ? after : before;
        const std::string_view rest = row.substr(at);
        if (rest.substr(0, 3) == "%EC") {
            text.append(name);
            at += 2;
        } else if (rest.substr(0, 3) == "%Ey" && !era.year.numbered) {
            era.year.numbered = true;
            at += 2;
        } else if (rest.substr(0, 2) == "%%") {
            text += '%';
            ++at;
        } else if (rest[0] == '%') {
            return false;
        } else {
            text += rest[0];
        }
    }
    era.year.before = widened<CharT>(locale, before);
    era.year.after = widened<CharT>(locale, after);
    return !era.name.before.empty() && !era.year.before.empty();
}

// The locale's eras, its digits for 0 to 99, and its date layouts, as its
// C library writes them: made once for each locale that a thread reads
// them in, one after another.
template <class CharT> class LocaleForms {
public:
    explicit LocaleForms(const std::locale& locale) : locale_(locale)
    {
        constexpr int kTmYear2000 = 100;
        std::tm t = {};
        for (std::size_t k = 0; k < kMostPatterns; ++k) {
            t.tm_year = kTmYear2000 + static_cast<int>(k);
            digits_[k].before = localized<CharT>(locale, t, 'y', 'O');
            const std::array<CharT, 2> decimal = {CharT('0' + (k / kBase)),
                                                  CharT('0' + (k % kBase))};
            ownDigits_ |= digits_[k].before != std::basic_string_view<CharT>(decimal.data(), 2);
        }
        readTable();
    }

    [[nodiscard]] bool isOf(const std::locale& locale) const
    {
        return locale_ == locale;
    }

    // Whether the O forms write digits of the locale's own, not 00 to 99.
    [[nodiscard]] bool hasOwnDigits() const
    {
        return ownDigits_;
    }

    // What the O forms write for 0 to 99.
    [[nodiscard]] const Pattern<CharT>& digit(std::size_t value) const
    {
        return digits_[value];
    }

    [[nodiscard]] const std::vector<Era<CharT>>& eras() const
    {
        return eras_;
    }

    // Whether an era that is named as era is, and numbers the years alike,
    // holds the day: the rows of one era, as its first year and the others.
    [[nodiscard]] bool holds(const Era<CharT>& era, const TableDay& day) const
    {
        return std::any_of(eras_.begin(), eras_.end(), [&era, &day](const Era<CharT>& other) {
            return other.name.before == era.name.before && other.numbersAs(era) && other.holds(day);
        });
    }

    // Whether every era numbers the years alike, so that a year of an era
    // names the year without the era's name.
    [[nodiscard]] bool numbersAlike() const
    {
        return !eras_.empty() &&
               std::all_of(eras_.begin(), eras_.end(),
                           [this](const Era<CharT>& era) { return era.numbersAs(eras_.front()); });
    }

    // The layout of %x, or of %Ex given 'E', as the C library has it, where
    // it does: with names, unpadded fields (%-d) and an era's year, which a
    // probe of time_put cannot tell from text and other fields. Empty
    // otherwise.
    [[nodiscard]] const std::basic_string<CharT>& dateLayout(char modifier) const
    {
        return modifier == 'E' ? eraDateLayout_ : dateLayout_;
    }

private:
#if defined(__GLIBC__)
    // The C library's table of eras and its date layouts for the locale's
    // name, which a locale whose facets are not all named's has not.
    void readTable()
    {
        const std::string name = locale_.name();
        const locale_t c =
            name == "*" ? locale_t() : newlocale(LC_TIME_MASK, name.c_str(), locale_t());
        if (c == locale_t()) {
            return;
        }
        // A number, which the C library gives in the first bytes of the
        // pointer that it returns.
        const char* const countAt = nl_langinfo_l(_NL_TIME_ERA_NUM_ENTRIES, c);
        unsigned count = 0;
        std::memcpy(&count, &countAt, sizeof count);
        const char* row = nl_langinfo_l(ERA, c);
        for (unsigned i = 0; i < count && i < kMostPatterns; ++i, row += std::strlen(row) + 1) {
            Era<CharT> era;
            if (eraOf(locale_, row, era)) {
                eras_.push_back(era);
            }
        }
        dateLayout_ = widened<CharT>(locale_, nl_langinfo_l(D_FMT, c));
        const std::string_view eraLayout = nl_langinfo_l(ERA_D_FMT, c);
        eraDateLayout_ = eraLayout.empty() ? dateLayout_ : widened<CharT>(locale_, eraLayout);
        freelocale(c);
    }
#else
    void readTable() {}
#endif

    std::locale locale_;
    std::array<Pattern<CharT>, kMostPatterns> digits_;
    bool ownDigits_ = false;
    std::vector<Era<CharT>> eras_;
    std::basic_string<CharT> dateLayout_;
    std::basic_string<CharT> eraDateLayout_;
};

} // namespace data_detail
/// \endcond

#endif // DATA_DATALOCALE_H
