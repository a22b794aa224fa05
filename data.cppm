// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// The date types as the named module `data`. The classes stay those of
// Data.h and Sprawdka.h, attached to no module, so that code which imports
// the module and code which includes the headers share one library and can
// pass the same objects to each other.
module;

#include "Sprawdka.h"

export module data;

export using ::Data;
export using ::Sprawdka;
