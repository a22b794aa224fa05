// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdio>
#include <cstdlib>

#ifdef DATA_CONSUMER_IMPORTS
import data;
#else
// Both ways to name the headers.
#include "Sprawdka.h"
#include <data/Data.h>
#endif

// Uses the date types as another project would and checks what they hold.
int main()
{
    Sprawdka s(1, 1, 2000);
    s.ustawDzien(31);
    s.ustawDzien(0);
    s.ustawMiesiac(12);
    s.ustawMiesiac(13);

    Data& d = s;
    d.ustawRok(-1);

    if (s.podajDzien() != 31 || s.podajMiesiac() != 12 || s.podajRok() != -1) {
        std::fputs("date types: wrong values\n", stderr);
        return EXIT_FAILURE;
    }
    std::puts("date types: ok");
    return EXIT_SUCCESS;
}
