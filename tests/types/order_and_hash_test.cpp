// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <unordered_set>
#include <vector>
#if __has_include(<version>)
#include <version>
#endif
#if defined(__cpp_lib_three_way_comparison)
#include <compare>
#include <type_traits>
#endif

#include <gtest/gtest.h>

#include "Data.h"
#include "Sprawdka.h"
#include "test_helpers.h"

namespace {

using data_test::kMax;
using data_test::kMin;

// A pair of dates, the first strictly before the second.
struct Ordered {
    Data earlier;
    Data later;

    // GoogleTest prints a parameter through this operator, so a failing pair shows as
    // year/month/day, the order in which the fields weigh: 2025/12/31 < 2026/1/1.
    friend std::ostream& operator<<(std::ostream& out, const Ordered& c)
    {
        // The getters are called on copies that are not const, because c and its members are const
        // here.
        Data a = c.earlier;
        Data b = c.later;
        return out << a.podajRok() << '/' << a.podajMiesiac() << '/' << a.podajDzien() << " < "
                   << b.podajRok() << '/' << b.podajMiesiac() << '/' << b.podajDzien();
    }
};

// Holds no state of its own: each Ordered in the Fields list becomes one run of the test body,
// which gets it from GetParam().
class DateOrderPairs : public testing::TestWithParam<Ordered> {};

// Every operator agrees on each pair, whichever way round it is asked.
TEST_P(DateOrderPairs, EveryOperatorAgrees)
{
    const Data a = GetParam().earlier;
    const Data b = GetParam().later;
    // Both directions are asked, since std::sort and the ordered containers need a strict order:
    // an operator true both ways round would break them.
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(a <= b);
    EXPECT_FALSE(b <= a);
    EXPECT_TRUE(b > a);
    EXPECT_FALSE(a > b);
    EXPECT_TRUE(b >= a);
    EXPECT_FALSE(a >= b);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(b != a);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(b == a);
}

// The year outweighs the month, the month the day; each as a signed number,
// the extremes included.
INSTANTIATE_TEST_SUITE_P(Fields, DateOrderPairs,
                         testing::Values(Ordered{Data(31, 12, 2025), Data(1, 1, 2026)},
                                         Ordered{Data(31, 1, 2026), Data(1, 2, 2026)},
                                         Ordered{Data(21, 12, 2026), Data(22, 12, 2026)},
                                         Ordered{Data(1, 1, -1), Data(1, 1, 0)},
                                         Ordered{Data(kMax, kMax, kMin), Data(kMin, kMin, kMax)},
                                         Ordered{Data(kMax, kMin, 0), Data(kMin, kMax, 0)},
                                         Ordered{Data(kMin, 0, 0), Data(kMax, 0, 0)}));

// Each unequal pair differs in one field alone, so an operator that skipped the day, the month or
// the year would fail on exactly one of them.
TEST(DateEquality, NeedsAllThreeFieldsEqual)
{
    EXPECT_TRUE(Data(22, 12, 2026) == Data(22, 12, 2026));
    EXPECT_FALSE(Data(22, 12, 2026) != Data(22, 12, 2026));
    // The ordered pairs are never equal, so this is where <= and >= are checked on equal dates.
    EXPECT_TRUE(Data(22, 12, 2026) <= Data(22, 12, 2026));
    EXPECT_TRUE(Data(22, 12, 2026) >= Data(22, 12, 2026));
    EXPECT_FALSE(Data(22, 12, 2026) == Data(23, 12, 2026));
    EXPECT_FALSE(Data(22, 12, 2026) == Data(22, 11, 2026));
    EXPECT_FALSE(Data(22, 12, 2026) == Data(22, 12, 2027));
}

// A Sprawdka compares as the Data it is, with either type on either side.
TEST(DateEquality, SprawdkaComparesWithData)
{
    const Sprawdka s(22, 12, 2026);
    const Data d(22, 12, 2026);
    EXPECT_TRUE(s == d);
    EXPECT_TRUE(d == s);
    EXPECT_TRUE(s == Sprawdka(22, 12, 2026));
    EXPECT_TRUE(s < Data(23, 12, 2026));
    EXPECT_TRUE(Data(21, 12, 2026) < s);
}

TEST(DateOrder, SortsAndKeysOrderedContainers)
{
    std::vector<Data> dates = {Data(1, 1, 2000), Data(31, 12, 1999), Data(0, 0, 0),
                               Data(15, 6, -44), Data(1, 1, 2000)};
    std::sort(dates.begin(), dates.end());
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments. The date given twice must stay twice after the sort.
    EXPECT_EQ(dates, (std::vector<Data>{Data(15, 6, -44), Data(0, 0, 0), Data(31, 12, 1999),
                                        Data(1, 1, 2000), Data(1, 1, 2000)}));

    // Given in reverse order, so that finding 1 first shows the map ordered by key and not by
    // insertion.
    std::map<Data, int> byDate = {{Data(2, 1, 2000), 2}, {Data(1, 1, 2000), 1}};
    EXPECT_EQ(byDate.begin()->second, 1);
    // A set takes two keys as duplicates when neither is less than the other; it needs no
    // operator==.
    std::set<Sprawdka> unique = {Sprawdka(1, 1, 2000), Sprawdka(1, 1, 2000)};
    EXPECT_EQ(unique.size(), 1U);
}

// ---- Hashing ------------------------------------------------------------------

TEST(DateHash, EqualDatesHashEqualWhateverTheirType)
{
    const std::hash<Data> hashData;
    const std::hash<Sprawdka> hashSprawdka;
    EXPECT_EQ(hashData(Data(22, 12, 2026)), hashData(Data(22, 12, 2026)));
    // The mixed == holds for these two, so their hashes must match as well.
    EXPECT_EQ(hashSprawdka(Sprawdka(22, 12, 2026)), hashData(Data(22, 12, 2026)));
    EXPECT_EQ(hashData(Data(kMin, kMax, -1)), hashData(Data(kMin, kMax, -1)));
}

// Every date of day 1-31, month 1-12 and year 1-9999 has a hash of its own.
TEST(DateHash, DistinctForEveryDateInTheValidatedRanges)
{
    std::vector<std::size_t> hashes;
    // Room for 9999 * 12 * 31 = 3719628 hashes at once; the first factor makes the product a
    // std::size_t.
    hashes.reserve(std::size_t{9999} * 12 * 31);
    const std::hash<Data> hash;
    for (std::int32_t rok = 1; rok <= 9999; ++rok) {
        for (std::int32_t miesiac = 1; miesiac <= 12; ++miesiac) {
            for (std::int32_t dzien = 1; dzien <= 31; ++dzien) {
                // The three ranges are crossed without a calendar, so dates such as 31 February
                // are hashed too.
                hashes.push_back(hash(Data(dzien, miesiac, rok)));
            }
        }
    }
    // Sorting brings equal hashes side by side, so one pass of adjacent_find finds any collision;
    // end() means there is none.
    std::sort(hashes.begin(), hashes.end());
    EXPECT_EQ(std::adjacent_find(hashes.begin(), hashes.end()), hashes.end());
}

// Dates that differ in one field's sign bit alone hash apart.
TEST(DateHash, EveryBitOfEachFieldCounts)
{
    const std::hash<Data> hash;
    for (const std::int32_t value : {0, 5, 2026, kMax}) {
        // kMin has only the sign bit set, so the XOR changes nothing else: 0 becomes kMin, 5
        // becomes -2147483643 and kMax becomes -1.
        const std::int32_t signFlipped = value ^ kMin;
        EXPECT_NE(hash(Data(value, 1, 1)), hash(Data(signFlipped, 1, 1))) << value;
        EXPECT_NE(hash(Data(1, value, 1)), hash(Data(1, signFlipped, 1))) << value;
        EXPECT_NE(hash(Data(1, 1, value)), hash(Data(1, 1, signFlipped))) << value;
    }
}

TEST(DateHash, KeysUnorderedContainers)
{
    // Needs both std::hash<Data> and ==: the repeated date is dropped, the one a year later kept.
    std::unordered_set<Data> dates = {Data(22, 12, 2026), Data(22, 12, 2026), Data(22, 12, 2027)};
    EXPECT_EQ(dates.size(), 2U);
    EXPECT_EQ(dates.count(Data(22, 12, 2027)), 1U);

    std::unordered_set<Sprawdka> checked = {Sprawdka(1, 2, 3), Sprawdka(1, 2, 3)};
    EXPECT_EQ(checked.size(), 1U);
}

#if defined(__cpp_lib_three_way_comparison)
// Checked when compiling: a weaker category, such as std::weak_ordering, would stop the build.
static_assert(std::is_same_v<decltype(Data() <=> Data()), std::strong_ordering>);

TEST(ThreeWayComparison, OrdersAsTheOtherOperators)
{
    // The year decides, though both the day and the month are smaller on the left.
    EXPECT_EQ(Data(1, 1, 2026) <=> Data(31, 12, 2025), std::strong_ordering::greater);
    EXPECT_EQ(Data(31, 12, 2025) <=> Data(1, 1, 2026), std::strong_ordering::less);
    EXPECT_EQ(Sprawdka(22, 12, 2026) <=> Data(22, 12, 2026), std::strong_ordering::equal);
    EXPECT_EQ(Data(0, 0, -1) <=> Data(0, 0, 0), std::strong_ordering::less);
    // The fields must be compared, not subtracted: kMin - kMax does not fit in 32 bits.
    EXPECT_EQ(Data(0, 0, kMin) <=> Data(0, 0, kMax), std::strong_ordering::less);
}
#endif

} // namespace
