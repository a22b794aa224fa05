#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string_view>

#include "Sprawdka.h"

// The program writes through <cstdio> rather than <iostream>: it then needs no
// C++ runtime library, whose loading and start-up would be most of its cost.

namespace {

constexpr std::int32_t pokazowyDzien = 22;
constexpr std::string_view etykieta = "Dzien ";

// Writes "Dzien ", the day in decimal and a newline to out, in one call.
void wypiszDzien(std::FILE* out, std::int32_t dzien)
{
    // The label, a sign and ten digits (the longest std::int32_t), a newline.
    std::array<char, etykieta.size() + std::numeric_limits<std::int32_t>::digits10 + 3> wiersz{};
    char* const poczatek = wiersz.data();
    char* const ostatni = std::next(poczatek, static_cast<std::ptrdiff_t>(wiersz.size() - 1));

    char* koniec = std::copy(etykieta.begin(), etykieta.end(), poczatek);
    koniec = std::to_chars(koniec, ostatni, dzien).ptr;
    *koniec = '\n';
    std::fwrite(poczatek, 1, static_cast<std::size_t>(std::distance(poczatek, koniec)) + 1, out);
}

} // namespace

int main()
{
    Sprawdka d;
    d.ustawDzien(pokazowyDzien);
    wypiszDzien(stdout, d.podajDzien());

    // Standard output is flushed and closed here rather than at exit, where
    // an error goes unseen: some file systems (NFS, FUSE, quotas) report a
    // failed write only when the file is closed, and some C runtimes (Wine's)
    // drop a failed flush inside fclose(). A line that could not be written
    // must not end as a success.
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the C library owns stdout
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0 || std::fclose(stdout) != 0) {
        std::perror("data: cannot write to standard output");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
