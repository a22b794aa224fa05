#include "Sprawdka.h"

namespace {

constexpr std::int32_t najmniejszaWartosc = 1;
constexpr std::int32_t najwiekszyDzien = 31;
constexpr std::int32_t najwiekszyMiesiac = 12;
constexpr std::int32_t najwiekszyRok = 9999;

constexpr bool wZakresie(std::int32_t wartosc, std::int32_t najwieksza)
{
    return wartosc >= najmniejszaWartosc && wartosc <= najwieksza;
}

} // namespace

// The parameters bear the names of the fields they fill, which GCC's -Wshadow
// and MSVC's C4458 flag.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#elif defined(_MSC_VER)
#pragma warning(push)
#pragma warning(disable : 4458)
#endif
Sprawdka::Sprawdka(std::int32_t dzien, std::int32_t miesiac, std::int32_t rok)
    : Data(dzien, miesiac, rok)
{
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#elif defined(_MSC_VER)
#pragma warning(pop)
#endif

void Sprawdka::ustawDzien(std::int32_t nowyDzien)
{
    if (wZakresie(nowyDzien, najwiekszyDzien)) {
        Data::ustawDzien(nowyDzien);
    }
}

void Sprawdka::ustawMiesiac(std::int32_t nowyMiesiac)
{
    if (wZakresie(nowyMiesiac, najwiekszyMiesiac)) {
        Data::ustawMiesiac(nowyMiesiac);
    }
}

void Sprawdka::ustawRok(std::int32_t nowyRok)
{
    if (wZakresie(nowyRok, najwiekszyRok)) {
        Data::ustawRok(nowyRok);
    }
}
