// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATA_H
#define DATA_DATA_H

#include <cstdint>

// A calendar date kept as three independent integers: day, month and year.
// Nothing is checked; every value of the field type is stored as given.
class Data {
public:
    Data() = default;
    Data(std::int32_t dzien, std::int32_t miesiac, std::int32_t rok);

    // The getters are not const-qualified: their signatures are part of the
    // class's published interface, and callers may depend on them as they are.
    std::int32_t podajDzien();
    void ustawDzien(std::int32_t nowyDzien);
    std::int32_t podajMiesiac();
    void ustawMiesiac(std::int32_t nowyMiesiac);
    std::int32_t podajRok();
    void ustawRok(std::int32_t nowyRok);

private:
    std::int32_t dzien = 0;
    std::int32_t miesiac = 0;
    std::int32_t rok = 0;
};

#endif // DATA_DATA_H
