// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <type_traits>

#include <gtest/gtest.h>

import data;

// Defined in with_headers.cpp, which includes Sprawdka.h instead.
std::int32_t setDayWithTheHeaders(Sprawdka& s, std::int32_t day);

namespace {

static_assert(std::is_base_of_v<Data, Sprawdka>);

TEST(ImportedData, StoresWhateverItIsGiven)
{
    Data d(5, 7, 12);
    d.ustawDzien(-4);
    d.ustawMiesiac(13);
    d.ustawRok(0);
    EXPECT_EQ(d.podajDzien(), -4);
    EXPECT_EQ(d.podajMiesiac(), 13);
    EXPECT_EQ(d.podajRok(), 0);
}

// The last value in range stays; the first one past it is dropped.
TEST(ImportedSprawdka, KeepsValuesInRangeAndDropsTheRest)
{
    Sprawdka s;
    s.ustawDzien(31);
    s.ustawDzien(32);
    s.ustawMiesiac(12);
    s.ustawMiesiac(13);
    s.ustawRok(9999);
    s.ustawRok(10000);
    EXPECT_EQ(s.podajDzien(), 31);
    EXPECT_EQ(s.podajMiesiac(), 12);
    EXPECT_EQ(s.podajRok(), 9999);
}

TEST(ImportedSprawdka, ThroughADataReferenceTheUncheckedSetterRuns)
{
    Sprawdka s(15, 6, 2000);
    Data& asData = s;
    asData.ustawDzien(0);
    EXPECT_EQ(s.podajDzien(), 0);
}

// Code that imports the module and code that includes the headers use the
// same class, so one hands its objects to the other.
TEST(ImportedSprawdka, IsTheClassThatTheHeadersDeclare)
{
    Sprawdka s(15, 6, 2000);
    EXPECT_EQ(setDayWithTheHeaders(s, 22), 22);
    EXPECT_EQ(setDayWithTheHeaders(s, 0), 22);
    EXPECT_EQ(s.podajDzien(), 22);
}

} // namespace
