// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Sprawdka.h"

// The program writes through <cstdio> rather than <iostream>: it then needs no
// C++ runtime library, whose loading and start-up would be most of its cost.

namespace {

constexpr std::int32_t pokazowyDzien = 22;

} // namespace

int main()
{
    Sprawdka d;
    d.ustawDzien(pokazowyDzien);
    std::printf("Dzien %d\n", static_cast<int>(d.podajDzien()));

    // Standard output is flushed and closed here rather than at exit, where
    // an error goes unseen: some file systems (NFS, FUSE, quotas) report a
    // failed write only when the file is closed, and some C runtimes (Wine's)
    // drop a failed flush inside fclose(). A line that could not be written
    // must not end as a success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0 || std::fclose(stdout) != 0) {
        std::perror("data: cannot write to standard output");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
