// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_SPRAWDKA_H
#define DATA_SPRAWDKA_H

#include <cstdint>
#include <functional>

#include "Data.h"

/// \file
/// The range-checked date type Sprawdka, and its hash.

/// A Data whose setters accept only day 1-31, month 1-12 and year 1-9999.
/// The setters hide Data's (nothing is virtual): called through a Data& or
/// Data*, the unchecked setter runs. The constructors are Data's and check
/// nothing.
class Sprawdka : public Data {
public:
    /// Data's constructors, unchecked: any day, month and year.
    using Data::Data;

    // A value outside its range is dropped without a report and the field
    // keeps what it held: callers that care read the field back.

    /// Stores a day of 1 to 31, whatever the month; drops any other and
    /// keeps the day it held.
    void ustawDzien(std::int32_t nowyDzien);
    /// Stores a month of 1 to 12; drops any other and keeps the month it held.
    void ustawMiesiac(std::int32_t nowyMiesiac);
    /// Stores a year of 1 to 9999; drops any other and keeps the year it held.
    void ustawRok(std::int32_t nowyRok);
};

namespace std {

/// A Sprawdka hashes as the Data it is, as it compares.
template <> struct hash<Sprawdka> : hash<Data> {
};

} // namespace std

#endif // DATA_SPRAWDKA_H
