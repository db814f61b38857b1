// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <variant>

#include "result.h"

namespace quillix {

// The value of a calculator register. Integer arithmetic widens instead of failing:
// Integer (16 bits), then Long (32 bits), then Double.
class CalcValue {
 public:
  enum class Kind { Empty, Integer, Long, Double };

  CalcValue() = default;  // Empty
  static CalcValue Integer(std::int16_t value) { return CalcValue(value); }
  static CalcValue Long(std::int32_t value) { return CalcValue(value); }
  static CalcValue Double(double value) { return CalcValue(value); }

  Kind kind() const;
  // The numeric value; Empty counts as 0.
  double AsDouble() const;
  // The value of the kind that is held; any other kind throws std::bad_variant_access.
  std::int16_t integer() const { return std::get<std::int16_t>(content_); }
  std::int32_t longValue() const { return std::get<std::int32_t>(content_); }
  double doubleValue() const { return std::get<double>(content_); }

  // Numeric comparison with a plain number; Empty counts as 0.
  bool EqualsNumber(double number) const { return AsDouble() == number; }

  // Same kind and same value (for registers and tests, not arithmetic).
  friend bool operator==(const CalcValue&, const CalcValue&) = default;

 private:
  using Content = std::variant<std::monostate, std::int16_t, std::int32_t, double>;
  explicit CalcValue(std::int16_t value) : content_(value) {}
  explicit CalcValue(std::int32_t value) : content_(value) {}
  explicit CalcValue(double value) : content_(value) {}

  Content content_;
};

// Arithmetic by the register rules: Empty counts as Integer 0; a Double on either side
// gives a Double; otherwise the wider kind, moving on to the next wider kind when the
// result does not fit. A result beyond the double range is an overflow fault.
Result<CalcValue> Add(const CalcValue& left, const CalcValue& right);
Result<CalcValue> Subtract(const CalcValue& left, const CalcValue& right);
Result<CalcValue> Multiply(const CalcValue& left, const CalcValue& right);
// Always a Double; a zero divisor is a division-by-zero fault.
Result<CalcValue> Divide(const CalcValue& left, const CalcValue& right);

}  // namespace quillix
