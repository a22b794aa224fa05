// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <iostream>

#include "loop.h"

// Applies the day check of Sprawdka's setter directly in the loop, to a local variable.
int main()
{
    constexpr std::int32_t najwiekszyDzien = 31;
    std::int32_t dzien = 0;
    volatile std::int32_t value = 0;
    for (std::int32_t i = 0; i < kCalls; ++i) {
        value = i % kSpread;
        const std::int32_t nowyDzien = value;
        if (nowyDzien >= 1 && nowyDzien <= najwiekszyDzien) {
            dzien = nowyDzien;
        }
    }
    // The last value is 9999999 % 40 = 39, which is refused, so 31 remains.
    std::cout << dzien << '\n';
}
