// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// Reads any bytes as a date, into a Data and into a Sprawdka. A date that is
// read prints a text that reads back as the same date; a text that is
// refused leaves the date as it was; a Sprawdka takes exactly the dates
// read as a Data whose fields its setters accept.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "Data.h"
#include "DataText.h"
#include "Sprawdka.h"

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// Reads text into a T that holds before; returns whether it was read, after
// checking that a refused text left the date be and a read one prints a
// text that reads back as the same date.
template <class T> bool readChecked(const std::string& text, const T& before, T& date)
{
    date = before;
    std::istringstream in(text);
    if (!(in >> date)) {
        require(date == before);
        return false;
    }
    std::ostringstream out;
    out << date;
    std::istringstream again(out.str());
    T reread = before;
    require(static_cast<bool>(again >> reread) && reread == date && again.eof());
    return true;
}

bool inRange(std::int32_t value, std::int32_t largest)
{
    return value >= 1 && value <= largest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string text(bytes, bytes + size);

    const Data dataBefore(7, 8, 9);
    Data asData;
    const bool readAsData = readChecked(text, dataBefore, asData);

    const Sprawdka sprawdkaBefore(0, 13, -5);
    Sprawdka asSprawdka;
    const bool readAsSprawdka = readChecked(text, sprawdkaBefore, asSprawdka);

    const bool settersTakeIt = readAsData && inRange(asData.podajDzien(), 31) &&
                               inRange(asData.podajMiesiac(), 12) &&
                               inRange(asData.podajRok(), 9999);
    require(readAsSprawdka == settersTakeIt);
    require(!readAsSprawdka || asSprawdka == asData);
    return 0;
}
