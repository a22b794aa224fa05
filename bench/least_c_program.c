// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <stdio.h>

int main(void)
{
    return fputs("Dzien 22\n", stdout) == EOF || fflush(stdout) != 0;
}
