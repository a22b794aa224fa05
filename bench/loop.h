// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef BENCH_LOOP_H
#define BENCH_LOOP_H

#include <cstdint>

constexpr std::int32_t kCalls = 10'000'000;
// Values 0..39: most are accepted days, the rest are refused.
constexpr std::int32_t kSpread = 40;

#endif // BENCH_LOOP_H
