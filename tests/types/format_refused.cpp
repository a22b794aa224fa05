// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// Must not compile: DATA_REFUSED_FORMAT, which the build defines, is a format
// string that a date refuses, and a constant format string is checked as
// the program compiles.

#include <format>

#include "DataText.h"

int main()
{
    return std::format(DATA_REFUSED_FORMAT, Data()).empty() ? 1 : 0;
}
