// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>

#include "Sprawdka.h"

std::int32_t setDayWithTheHeaders(Sprawdka& s, std::int32_t day)
{
    s.ustawDzien(day);
    return s.podajDzien();
}
