#include "Data.h"

// The parameters bear the names of the fields they fill, which -Wshadow flags.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#endif
Data::Data(std::int32_t dzien, std::int32_t miesiac, std::int32_t rok)
    : dzien(dzien), miesiac(miesiac), rok(rok)
{
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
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
