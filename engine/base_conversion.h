// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "result.h"

namespace quillix {

// Whole numbers in the signed 32-bit range, the calculator's own integer type.
// A negative number is "-" followed by the digits of its size; hexadecimal digits are
// upper case; there is no prefix.

// The display's number (read as every key reads it) in base 2, 8 or 16.
// A fraction is an invalid argument; outside the 32-bit range is an overflow.
Result<std::string> WholeNumberInBase(std::string_view displayText, int base);

// Reads a display text of binary digits, with an optional leading "-", back as a whole
// number. Anything else in the text is an invalid argument; too large is an overflow.
// The empty text reads as 0, like the empty display everywhere else.
Result<std::int32_t> ReadBinaryText(std::string_view displayText);

}  // namespace quillix
