#include "Data.h"

Data::Data(std::int32_t dzien, std::int32_t miesiac, std::int32_t rok)
    : dzien(dzien), miesiac(miesiac), rok(rok)
{
}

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
