// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc_value.h"
#include "result.h"

namespace quillix {

// The only doors between display text and numbers. They use "." as the decimal point
// whatever the process locale says.

// Reads the longest leading decimal number: optional blanks, optional sign, digits with
// at most one ".", then optionally "E" or "e", an optional sign and at least one digit.
// No digit at all reads as 0. Beyond the double range is an overflow fault; a number too
// small for a double reads as zero.
Result<double> ReadDisplayNumber(std::string_view text);

// 15 significant digits; plain notation for decimal exponents -4..14, otherwise
// mantissa, "E", sign and at least two exponent digits. Negative zero shows "0".
// `value` is finite: a result beyond the double range is an overflow fault before it is shown.
std::string FormatDouble(double value);

std::string FormatLong(std::int32_t value);

// Empty gives the empty text.
std::string FormatValue(const CalcValue& value);

// "Empty", "Integer 2", "Long 40320", "Double 0.5": for messages and test output.
std::string DescribeValue(const CalcValue& value);

// Nearest whole number, a half going to the even neighbour; outside the signed 32-bit
// range is an overflow fault.
Result<std::int32_t> RoundToLong(double value);

}  // namespace quillix
