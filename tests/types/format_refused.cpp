// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// Must not compile: a date has no hour, and a constant format string is
// checked as the program compiles.

#include <format>

#include "DataText.h"

int main()
{
    return std::format("{:%H}", Data()).empty() ? 1 : 0;
}
