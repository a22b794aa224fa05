// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_TESTS_FUZZ_FUZZ_CHECK_H
#define DATA_TESTS_FUZZ_FUZZ_CHECK_H

// What the fuzz targets share: how a target fails, and what a read made of
// a text.

#include <cstddef>
#include <cstdlib>

#include "Data.h"

namespace data_fuzz {

// Aborts, which libFuzzer reports with the input, unless condition holds.
inline void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// What a read made of a text: whether it took it, the date after it, how
// many characters it read, and whether it saw the text end.
struct Outcome {
    bool taken = false;
    Data date;
    std::size_t consumed = 0;
    bool ended = false;
};

} // namespace data_fuzz

#endif // DATA_TESTS_FUZZ_FUZZ_CHECK_H
