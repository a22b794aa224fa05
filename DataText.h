// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATATEXT_H
#define DATA_DATATEXT_H

/// \file
/// Dates as text: the date's text and to_chars and from_chars (DataChars.h);
/// operator<<, operator>> and from_stream on streams (DataStream.h); and
/// std::format where the standard library has `<format>` (DataFormat.h).
/// {fmt} users include DataFmt.h too.

#include "DataChars.h"
#include "DataFormat.h"
#include "DataStream.h"

#endif // DATA_DATATEXT_H
