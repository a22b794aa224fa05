// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <array>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "Data.h"
#include "Sprawdka.h"
#include "test_helpers.h"

namespace {

using data_test::kMax;
using data_test::kMin;

// Both types are plain values: three 32-bit fields, nothing virtual, and a
// Sprawdka is a Data with no state of its own.
static_assert(!std::is_polymorphic_v<Data>);
static_assert(!std::is_polymorphic_v<Sprawdka>);
static_assert(std::is_convertible_v<Sprawdka*, Data*>, "public derivation");
static_assert(sizeof(Sprawdka) == sizeof(Data));
static_assert(sizeof(Data) == 3 * sizeof(std::int32_t));
static_assert(std::is_trivially_copyable_v<Sprawdka>);
static_assert(std::is_same_v<decltype(Data{}.podajDzien()), std::int32_t>);

struct Fields {
    std::int32_t dzien;
    std::int32_t miesiac;
    std::int32_t rok;

    friend bool operator==(const Fields& a, const Fields& b)
    {
        return a.dzien == b.dzien && a.miesiac == b.miesiac && a.rok == b.rok;
    }
    friend std::ostream& operator<<(std::ostream& out, const Fields& f)
    {
        return out << "{dzien " << f.dzien << ", miesiac " << f.miesiac << ", rok " << f.rok << "}";
    }
};

Fields fieldsOf(Data& d)
{
    return {d.podajDzien(), d.podajMiesiac(), d.podajRok()};
}

// ---- Data: stores whatever it is given -----------------------------------

TEST(Data, DefaultConstructedHoldsZeros)
{
    Data d;
    EXPECT_EQ(fieldsOf(d), (Fields{0, 0, 0}));
}

TEST(Data, ConstructorTakesDayMonthYearInThatOrder)
{
    Data d(5, 7, 12);
    EXPECT_EQ(fieldsOf(d), (Fields{5, 7, 12}));
}

// The layout others may rely on, on every processor: three 32-bit fields in
// the order day, month, year, with no padding; Sprawdka adds none.
TEST(Data, FieldsLieInDayMonthYearOrder)
{
    static_assert(sizeof(Data) == 12);
    static_assert(sizeof(Sprawdka) == 12);
    const Data d(5, 7, 12);
    std::array<std::int32_t, 3> fields{};
    std::memcpy(fields.data(), &d, sizeof d);
    EXPECT_EQ(fields, (std::array<std::int32_t, 3>{5, 7, 12}));
}

TEST(Data, CopiesAreIndependentValues)
{
    Data original(1, 2, 3);
    Data copy = original;
    copy.ustawDzien(9);
    EXPECT_EQ(fieldsOf(original), (Fields{1, 2, 3}));
    EXPECT_EQ(fieldsOf(copy), (Fields{9, 2, 3}));
}

class DataSetters : public testing::TestWithParam<std::int32_t> {};

// Each setter stores any value unchanged and leaves the other two fields be.
TEST_P(DataSetters, StoreAnyValueIntoTheirOwnFieldOnly)
{
    const std::int32_t v = GetParam();

    Data d(101, 102, 103);
    d.ustawDzien(v);
    EXPECT_EQ(fieldsOf(d), (Fields{v, 102, 103}));

    d = Data(101, 102, 103);
    d.ustawMiesiac(v);
    EXPECT_EQ(fieldsOf(d), (Fields{101, v, 103}));

    d = Data(101, 102, 103);
    d.ustawRok(v);
    EXPECT_EQ(fieldsOf(d), (Fields{101, 102, v}));
}

INSTANTIATE_TEST_SUITE_P(AnyInteger, DataSetters,
                         testing::Values(kMin, -4, 0, 1, 13, 32, 10000, kMax));

// ---- Sprawdka: setters accept only values in range -----------------------

TEST(Sprawdka, DefaultConstructedHoldsZeros)
{
    Sprawdka s;
    EXPECT_EQ(fieldsOf(s), (Fields{0, 0, 0}));
}

TEST(Sprawdka, ConstructorChecksNothingAndKeepsTheOrder)
{
    Sprawdka s(0, 13, -5);
    EXPECT_EQ(fieldsOf(s), (Fields{0, 13, -5}));
}

TEST(Sprawdka, DayBoundDoesNotDependOnTheMonth)
{
    Sprawdka s;
    s.ustawMiesiac(2);
    s.ustawDzien(31);
    EXPECT_EQ(fieldsOf(s), (Fields{31, 2, 0}));
}

TEST(Sprawdka, ThroughADataReferenceTheUncheckedSetterRuns)
{
    Sprawdka s(15, 6, 2000);
    Data& asData = s;
    asData.ustawMiesiac(13);
    EXPECT_EQ(fieldsOf(s), (Fields{15, 13, 2000}));

    Data* asPointer = &s;
    asPointer->ustawDzien(-1);
    EXPECT_EQ(fieldsOf(s), (Fields{-1, 13, 2000}));
}

// A validated setter and the plain setter of the same field, which it hides.
struct Field {
    const char* name;
    void (Sprawdka::*checked)(std::int32_t);
    void (Data::*plain)(std::int32_t);
};

const Field kDzien{"Dzien", &Sprawdka::ustawDzien, &Data::ustawDzien};
const Field kMiesiac{"Miesiac", &Sprawdka::ustawMiesiac, &Data::ustawMiesiac};
const Field kRok{"Rok", &Sprawdka::ustawRok, &Data::ustawRok};

struct SetterCase {
    Field field;
    std::int32_t value;
    bool accepted;

    friend std::ostream& operator<<(std::ostream& out, const SetterCase& c)
    {
        return out << "ustaw" << c.field.name << '(' << c.value << ')';
    }
};

std::string caseName(const testing::TestParamInfo<SetterCase>& info)
{
    const SetterCase& c = info.param;
    const std::int64_t value = c.value;
    const std::string digits = value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value);
    return c.field.name + digits + (c.accepted ? "Accepted" : "Refused");
}

class SprawdkaSetters : public testing::TestWithParam<SetterCase> {};

// Starting from 15.06.2000, a validated set either does what the plain
// setter does, storing the value in its own field, or changes nothing.
TEST_P(SprawdkaSetters, StoreInRangeValuesAndDropTheRest)
{
    const SetterCase c = GetParam();
    Sprawdka s(15, 6, 2000);
    Data expected(15, 6, 2000);

    (s.*c.field.checked)(c.value);
    if (c.accepted) {
        (expected.*c.field.plain)(c.value);
    }
    EXPECT_EQ(fieldsOf(s), fieldsOf(expected));
}

// Each range's ends, the values just outside them, and the extremes.
const std::vector<SetterCase> kSetterCases = {
    {kDzien, 1, true},     {kDzien, 22, true},      {kDzien, 31, true},      {kDzien, 0, false},
    {kDzien, 32, false},   {kDzien, -1, false},     {kDzien, kMin, false},   {kDzien, kMax, false},

    {kMiesiac, 1, true},   {kMiesiac, 12, true},    {kMiesiac, 0, false},    {kMiesiac, 13, false},
    {kMiesiac, -1, false}, {kMiesiac, kMin, false}, {kMiesiac, kMax, false},

    {kRok, 1, true},       {kRok, 9999, true},      {kRok, 0, false},        {kRok, 10000, false},
    {kRok, -1, false},     {kRok, kMin, false},     {kRok, kMax, false},
};

INSTANTIATE_TEST_SUITE_P(Ranges, SprawdkaSetters, testing::ValuesIn(kSetterCases), caseName);

} // namespace
