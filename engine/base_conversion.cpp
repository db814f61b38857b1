// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "base_conversion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "number_text.h"

namespace quillix {

Result<std::string> WholeNumberInBase(std::string_view displayText, int base) {
  // The display is read exactly as other keys read it, so a text that faults there gives the same
  // fault here. A fractional value is refused before the range is checked.
  const Result<double> number = ReadDisplayNumber(displayText);
  if (!number.ok()) return number.fault();
  const double value = number.value();
  if (value != std::trunc(value)) return ArithmeticFault{FaultKind::InvalidArgument};
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return ArithmeticFault{FaultKind::Overflow};
  }
  // The value goes through 64 bits because negating the lowest value, -2147483648, does not fit in
  // 32 bits.
  const auto whole = static_cast<std::int64_t>(value);
  std::uint64_t size = static_cast<std::uint64_t>(whole < 0 ? -whole : whole);
  std::string digits;
  // Digits come out lowest first: for 10 in base 8, 10 % 8 gives '2', then 1 gives '1'. The minus
  // sign is pushed last, so reversing "21-" gives "-12". The do-while makes zero give "0".
  do {
    digits.push_back("0123456789ABCDEF"[size % static_cast<std::uint64_t>(base)]);
    size /= static_cast<std::uint64_t>(base);
  } while (size != 0);
  if (whole < 0) digits.push_back('-');
  std::reverse(digits.begin(), digits.end());
  return digits;
}

Result<std::int32_t> ReadBinaryText(std::string_view displayText) {
  if (displayText.empty()) return 0;
  const bool negative = displayText.front() == '-';
  const std::string_view digits = negative ? displayText.substr(1) : displayText;
  // A lone "-" has no digits and is invalid, unlike the empty text.
  if (digits.empty()) return ArithmeticFault{FaultKind::InvalidArgument};
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0' || c == '1'; })) {
    return ArithmeticFault{FaultKind::InvalidArgument};
  }
  // The whole text is checked before any size limit, so a bad digit is never half-read.
  constexpr std::int64_t kLargestSize = std::int64_t{1} << 31;  // the size of the lowest value
  std::int64_t size = 0;
  bool tooLarge = false;
  for (const char c : digits) {
    size = size * 2 + (c - '0');
    // The loop stops once the size passes 2^31, so however many ones the text holds, `size` cannot
    // overflow. A size of exactly 2^31 is kept because negated it is the lowest value; unnegated,
    // it fails the check below.
    if (size > kLargestSize) {
      tooLarge = true;
      break;
    }
  }
  const std::int64_t value = negative ? -size : size;
  if (tooLarge || value > std::numeric_limits<std::int32_t>::max())
    return ArithmeticFault{FaultKind::Overflow};
  return static_cast<std::int32_t>(value);
}

}  // namespace quillix
