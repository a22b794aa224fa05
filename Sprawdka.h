// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_SPRAWDKA_H
#define DATA_SPRAWDKA_H

#include <cstdint>
#include <functional>

#include "Data.h"

// A Data whose setters accept only day 1-31, month 1-12 and year 1-9999.
// The setters hide Data's (nothing is virtual): called through a Data& or
// Data*, the unchecked setter runs. The constructors are Data's and check
// nothing.
class Sprawdka : public Data {
public:
    using Data::Data;

    // A value outside its range is dropped without a report and the field
    // keeps what it held: callers that care read the field back.
    void ustawDzien(std::int32_t nowyDzien);
    void ustawMiesiac(std::int32_t nowyMiesiac);
    void ustawRok(std::int32_t nowyRok);
};

namespace std {

// A Sprawdka hashes as the Data it is, as it compares.
template <> struct hash<Sprawdka> : hash<Data> {
};

} // namespace std

#endif // DATA_SPRAWDKA_H
