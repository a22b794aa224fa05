#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "Sprawdka.h"

namespace {

constexpr std::int32_t pokazowyDzien = 22;

} // namespace

int main()
{
    Sprawdka d;
    d.ustawDzien(pokazowyDzien);

    errno = 0;
    std::cout << "Dzien " << d.podajDzien() << std::endl;

    // A line that could not be written must not end as a success.
    if (!std::cout) {
        const int powod = errno;
        std::cerr << "data: cannot write to standard output";
        if (powod != 0) {
            std::cerr << ": " << std::strerror(powod);
        }
        std::cerr << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
