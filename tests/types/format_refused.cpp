// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// Must not compile: DATA_REFUSED_FORMAT, which the build defines, is a format
// string that a date refuses, and a constant format string is checked as
// the program compiles: by std::format, or, with DATA_REFUSED_WITH_FMT, by
// {fmt}.

#if defined(DATA_REFUSED_WITH_FMT)
#include <fmt/format.h>

#include "DataFmt.h"

int main()
{
    return fmt::format(FMT_STRING(DATA_REFUSED_FORMAT), Data()).empty() ? 1 : 0;
}
#else
#include <format>

#include "DataText.h"

int main()
{
    return std::format(DATA_REFUSED_FORMAT, Data()).empty() ? 1 : 0;
}
#endif
