// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include "Data.h"

// The parameters bear the names of the fields they fill, which GCC's -Wshadow
// and MSVC's C4458 flag.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#elif defined(_MSC_VER)
#pragma warning(push)
#pragma warning(disable : 4458)
#endif
Data::Data(std::int32_t dzien, std::int32_t miesiac, std::int32_t rok)
    : dzien(dzien), miesiac(miesiac), rok(rok)
{
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#elif defined(_MSC_VER)
#pragma warning(pop)
#endif

std::int32_t Data::podajDzien()
{
    return dzien;
}

void Data::ustawDzien(std::int32_t nowyDzien)
{
    dzien = nowyDzien;
}

std::int32_t Data::podajMiesiac()
{
    return miesiac;
}

void Data::ustawMiesiac(std::int32_t nowyMiesiac)
{
    miesiac = nowyMiesiac;
}

std::int32_t Data::podajRok()
{
    return rok;
}

void Data::ustawRok(std::int32_t nowyRok)
{
    rok = nowyRok;
}
