// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include <data/DataFmt.h>

// Formats a date with {fmt}, whose library the package's {fmt} part links.
int main()
{
    const std::string text = fmt::format(FMT_STRING("{:%d.%m.%Y}"), Sprawdka(22, 12, 2026));
    if (text != "22.12.2026") {
        std::fprintf(stderr, "{fmt} wrote %s\n", text.c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
