// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <stdio.h>

#if defined(BENCH_DAY_FROM_SHARED_LIBRARY)
// In a shared build the program takes its day from a shared library, so
// the least program that does the same loads one too: bench_day()'s.
int bench_day(void);
#else
static int bench_day(void)
{
    return 22;
}
#endif

int main(void)
{
    return bench_day() != 22 || fputs("Dzien 22\n", stdout) == EOF || fflush(stdout) != 0;
}
