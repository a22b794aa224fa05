// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// The date types as the named module `data`. The classes stay those of
// Data.h and Sprawdka.h, attached to no module, so that code which imports
// the module and code which includes the headers share one library and can
// pass the same objects to each other. The module is C++20, so it has
// operator<=>, and has std::chrono's calendar and std::format wherever the
// standard library does.
module;

#include "DataChrono.h"
#include "DataText.h"
#include "Sprawdka.h"

export module data;

export using ::Data;
export using ::Sprawdka;

export using ::operator==;
export using ::operator!=;
export using ::operator<;
export using ::operator<=;
export using ::operator>;
export using ::operator>=;
export using ::operator<=>;
export using ::operator<<;
export using ::operator>>;
export using ::to_chars;
export using ::from_chars;
export using ::from_stream;

// Which parts this build has, as the macros say it to header users.
export using ::dataHasChronoCalendar;
export using ::dataHasFormat;

#if DATA_HAS_CHRONO_CALENDAR
export using ::fromYearMonthDay;
export using ::toYearMonthDay;
#endif
