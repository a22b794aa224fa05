// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

int bench_day(void);

int bench_day(void)
{
    return 22;
}
