// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>

#include "Sprawdka.h"

// A parent library's own code on the vendored types.
Sprawdka firstOfJanuary(std::int32_t rok)
{
    Sprawdka s(1, 1, 1);
    s.ustawRok(rok);
    return s;
}
