// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATA_H
#define DATA_DATA_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#if __has_include(<version>)
#include <version>
#endif
#if defined(__cpp_lib_three_way_comparison)
#include <compare>
#endif

/// \file
/// The date type Data, its comparisons and its hash.

namespace data_detail {
struct Fields;
} // namespace data_detail

/// A calendar date kept as three independent integers: day, month and year.
/// Nothing is checked; every value of the field type is stored as given.
class Data {
public:
    /// Day, month and year 0.
    Data() = default;
    /// The day, the month and the year given, as they are.
    Data(std::int32_t dzien, std::int32_t miesiac, std::int32_t rok);

    // The getters are not const-qualified: their signatures are part of the
    // class's published interface, and callers may depend on them as they are.

    /// The day, as stored. Not const: read a `const Data&` through a copy.
    std::int32_t podajDzien();
    /// Stores any day, unchecked.
    void ustawDzien(std::int32_t nowyDzien);
    /// The month, as stored. Not const: read a `const Data&` through a copy.
    std::int32_t podajMiesiac();
    /// Stores any month, unchecked.
    void ustawMiesiac(std::int32_t nowyMiesiac);
    /// The year, as stored. Not const: read a `const Data&` through a copy.
    std::int32_t podajRok();
    /// Stores any year, unchecked.
    void ustawRok(std::int32_t nowyRok);

private:
    friend struct data_detail::Fields;

    std::int32_t dzien = 0;
    std::int32_t miesiac = 0;
    std::int32_t rok = 0;
};

namespace data_detail {

// The fields read and written in place, for the operations in these headers:
// the getters are neither const nor inline, and a call to each would cost
// more than the comparison or the hash itself. Writing them here is what
// Data's setters do.
struct Fields {
    static constexpr std::int32_t dzien(const Data& d) noexcept
    {
        return d.dzien;
    }
    static constexpr std::int32_t miesiac(const Data& d) noexcept
    {
        return d.miesiac;
    }
    static constexpr std::int32_t rok(const Data& d) noexcept
    {
        return d.rok;
    }
    static constexpr void set(Data& d, std::int32_t nowyDzien, std::int32_t nowyMiesiac,
                              std::int32_t nowyRok) noexcept
    {
        d.dzien = nowyDzien;
        d.miesiac = nowyMiesiac;
        d.rok = nowyRok;
    }
};

// Sets the fields of date through T's own setters when they keep all three;
// false, with date as it was, when one would drop its value. A Data keeps
// any value, as its setters do.
template <class T>
bool setWhole(T& date, std::int32_t dzien, std::int32_t miesiac, std::int32_t rok)
{
    if constexpr (std::is_same_v<T, Data>) {
        Fields::set(date, dzien, miesiac, rok);
        return true;
    } else {
        // Each field starts as the complement of its value, which differs
        // from it, so a setter that drops its value shows.
        T checked = date;
        Fields::set(checked, ~dzien, ~miesiac, ~rok);
        checked.ustawDzien(dzien);
        checked.ustawMiesiac(miesiac);
        checked.ustawRok(rok);
        if (Fields::dzien(checked) != dzien || Fields::miesiac(checked) != miesiac ||
            Fields::rok(checked) != rok) {
            return false;
        }
        date = checked;
        return true;
    }
}

} // namespace data_detail

/// Whether the two dates have the same day, month and year. Dates compare
/// field by field, the year first, then the month, then the day, each as a
/// signed number: calendar order for real dates and a total order for any
/// values. A Sprawdka compares as the Data it is.
inline bool operator==(const Data& a, const Data& b) noexcept
{
    using F = data_detail::Fields;
    return F::rok(a) == F::rok(b) && F::miesiac(a) == F::miesiac(b) && F::dzien(a) == F::dzien(b);
}

/// Whether a comes before b: the year decides when it differs, then the
/// month, then the day.
// Of the forms measured (bench/), this one sorts as fast as year_month_day
// with both g++ and clang++.
inline bool operator<(const Data& a, const Data& b) noexcept
{
    using F = data_detail::Fields;
    if (F::rok(a) != F::rok(b)) {
        return F::rok(a) < F::rok(b);
    }
    if (F::miesiac(a) < F::miesiac(b)) {
        return true;
    }
    return F::miesiac(a) == F::miesiac(b) && F::dzien(a) < F::dzien(b);
}

/// Whether the dates differ in a field.
inline bool operator!=(const Data& a, const Data& b) noexcept
{
    return !(a == b);
}

/// Whether a comes after b.
inline bool operator>(const Data& a, const Data& b) noexcept
{
    return b < a;
}

/// Whether a comes before b or is the same date.
inline bool operator<=(const Data& a, const Data& b) noexcept
{
    return !(b < a);
}

/// Whether a comes after b or is the same date.
inline bool operator>=(const Data& a, const Data& b) noexcept
{
    return !(a < b);
}

#if defined(__cpp_lib_three_way_comparison)
/// The order of `<` and `==` as a std::strong_ordering (C++20).
inline std::strong_ordering operator<=>(const Data& a, const Data& b) noexcept
{
    if (a < b) {
        return std::strong_ordering::less;
    }
    return a == b ? std::strong_ordering::equal : std::strong_ordering::greater;
}
#endif

namespace std {

/// Dates hash for the unordered containers: equal dates hash equal.
template <> struct hash<Data> {
    // The day in the low five bits, the month in the next four and the year
    // above them: distinct for every date with day 1-31, month 1-12 and year
    // 1-9999, even in a 32-bit size_t, and a mix of all three fields, signs
    // included, for any other values.

    /// Where the month starts in the key.
    static constexpr int kMonthShift = 5;
    /// Where the year starts in the key.
    static constexpr int kYearShift = 9;

    /// The date's hash: distinct for every date with day 1-31, month 1-12
    /// and year 1-9999, and a mix of all three fields for any other values.
    std::size_t operator()(const Data& d) const noexcept
    {
        using F = data_detail::Fields;
        const auto bits = [](std::int32_t field) {
            return std::uint64_t{static_cast<std::uint32_t>(field)};
        };
        std::uint64_t key =
            bits(F::rok(d)) << kYearShift ^ bits(F::miesiac(d)) << kMonthShift ^ bits(F::dzien(d));
        if constexpr (sizeof(std::size_t) < sizeof(key)) {
            // The high half folded into the low one, which a 32-bit size_t
            // keeps; for the ranges above the high half is zero.
            constexpr int kHalf = 32;
            key ^= key >> kHalf;
        }
        return std::hash<std::uint64_t>{}(key);
    }
};

} // namespace std

#endif // DATA_DATA_H
