/*
 * Succeeds only if month 13 is refused and year -1, set through a Data&, is kept.
 */
#include <cstdlib>

#include "Data.h"
#include "Sprawdka.h"

int main()
{
    Sprawdka s;
    s.ustawMiesiac(12);
    s.ustawMiesiac(13);

    Data& d = s;
    d.ustawRok(-1);

    const bool ok = s.podajMiesiac() == 12 && s.podajRok() == -1;
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
