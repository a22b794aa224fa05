#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>

#include "Sprawdka.h"

// The program writes through <cstdio> rather than <iostream>: it then needs no
// C++ runtime library, whose loading and start-up would be most of its cost.

namespace {

constexpr std::int32_t pokazowyDzien = 22;

// Writes "Dzien ", the day in decimal and a newline to out. A failed write
// shows in ferror(out) and errno.
void wypiszDzien(std::FILE* out, std::int32_t dzien)
{
    // Ten digits and a sign: the longest std::int32_t.
    std::array<char, std::numeric_limits<std::int32_t>::digits10 + 2> cyfry{};
    const char* koniec =
        std::to_chars(cyfry.data(), std::next(cyfry.data(), cyfry.size()), dzien).ptr;

    std::fputs("Dzien ", out);
    std::fwrite(cyfry.data(), 1, static_cast<std::size_t>(koniec - cyfry.data()), out);
    std::fputc('\n', out);
}

} // namespace

int main()
{
    Sprawdka d;
    d.ustawDzien(pokazowyDzien);

    errno = 0;
    wypiszDzien(stdout, d.podajDzien());

    // A line that could not be written must not end as a success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        const int powod = errno;
        std::fputs("data: cannot write to standard output", stderr);
        if (powod != 0) {
            std::fputs(": ", stderr);
            std::fputs(std::strerror(powod), stderr);
        }
        std::fputc('\n', stderr);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
