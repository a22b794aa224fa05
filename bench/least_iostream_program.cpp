// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <iostream>

int main()
{
    std::cout << "Dzien 22\n";
}
