// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include "Sprawdka.h"

namespace {

// Each setter tests its argument against the shared lower bound of 1 and its own upper bound, and
// calls the Data setter it hides only when the value passes.
constexpr std::int32_t najmniejszaWartosc = 1;
constexpr std::int32_t najwiekszyDzien = 31;
constexpr std::int32_t najwiekszyMiesiac = 12;
constexpr std::int32_t najwiekszyRok = 9999;

constexpr bool wZakresie(std::int32_t wartosc, std::int32_t najwieksza)
{
    return wartosc >= najmniejszaWartosc && wartosc <= najwieksza;
}

} // namespace

void Sprawdka::ustawDzien(std::int32_t nowyDzien)
{
    if (wZakresie(nowyDzien, najwiekszyDzien)) {
        // The qualifier is needed: a bare ustawDzien here would call this function again, without
        // end.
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
