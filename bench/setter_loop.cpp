// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <iostream>

#include "Sprawdka.h"
#include "loop.h"

int main()
{
    Sprawdka d;
    // Read back through a volatile so that the compiler cannot fold the loop.
    volatile std::int32_t value = 0;
    for (std::int32_t i = 0; i < kCalls; ++i) {
        value = i % kSpread;
        d.ustawDzien(value);
    }
    std::cout << d.podajDzien() << '\n';
}
