// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATA_H
#define DATA_DATA_H

#include <cstddef>
#include <cstdint>
#include <functional>
#if __has_include(<version>)
#include <version>
#endif
#if defined(__cpp_lib_three_way_comparison)
#include <compare>
#endif

// A calendar date kept as three independent integers: day, month and year.
// Nothing is checked; every value of the field type is stored as given.
class Data {
public:
    Data() = default;
    Data(std::int32_t dzien, std::int32_t miesiac, std::int32_t rok);

    // The getters are not const-qualified: their signatures are part of the
    // class's published interface, and callers may depend on them as they are.
    std::int32_t podajDzien();
    void ustawDzien(std::int32_t nowyDzien);
    std::int32_t podajMiesiac();
    void ustawMiesiac(std::int32_t nowyMiesiac);
    std::int32_t podajRok();
    void ustawRok(std::int32_t nowyRok);

private:
    std::int32_t dzien = 0;
    std::int32_t miesiac = 0;
    std::int32_t rok = 0;
};

// Dates compare field by field, the year first, then the month, then the
// day, each as a signed number: calendar order for real dates and a total
// order for any values. The dates are taken by value, as the getters are not
// const; a Sprawdka compares as the Data it is.
inline bool operator==(Data a, Data b)
{
    return a.podajRok() == b.podajRok() && a.podajMiesiac() == b.podajMiesiac() &&
           a.podajDzien() == b.podajDzien();
}

// Each field decides unless the two are equal, asked as std::tuple asks it:
// compilers make faster code of two less-thans than of an inequality.
inline bool operator<(Data a, Data b)
{
    if (a.podajRok() < b.podajRok()) {
        return true;
    }
    if (b.podajRok() < a.podajRok()) {
        return false;
    }
    if (a.podajMiesiac() < b.podajMiesiac()) {
        return true;
    }
    if (b.podajMiesiac() < a.podajMiesiac()) {
        return false;
    }
    return a.podajDzien() < b.podajDzien();
}

inline bool operator!=(Data a, Data b)
{
    return !(a == b);
}

inline bool operator>(Data a, Data b)
{
    return b < a;
}

inline bool operator<=(Data a, Data b)
{
    return !(b < a);
}

inline bool operator>=(Data a, Data b)
{
    return !(a < b);
}

#if defined(__cpp_lib_three_way_comparison)
inline std::strong_ordering operator<=>(Data a, Data b)
{
    if (a < b) {
        return std::strong_ordering::less;
    }
    return a == b ? std::strong_ordering::equal : std::strong_ordering::greater;
}
#endif

namespace std {

template <> struct hash<Data> {
    // The day in the low five bits, the month in the next four and the year
    // above them: distinct for every date with day 1-31, month 1-12 and year
    // 1-9999, even in a 32-bit size_t, and a mix of all three fields for any
    // other values.
    static constexpr int kMonthShift = 5;
    static constexpr int kYearShift = 9;

    std::size_t operator()(Data d) const noexcept
    {
        const auto bits = [](std::int32_t field) {
            return std::uint64_t{static_cast<std::uint32_t>(field)};
        };
        return std::hash<std::uint64_t>{}(bits(d.podajRok()) << kYearShift ^
                                          bits(d.podajMiesiac()) << kMonthShift ^
                                          bits(d.podajDzien()));
    }
};

} // namespace std

#endif // DATA_DATA_H
