// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "calc_value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillix {

// The case numbers follow the order of Content's alternatives (monostate, 16-bit, 32-bit, double).
// Index 0, the monostate, falls to Empty, so reordering the variant means renumbering these cases.
CalcValue::Kind CalcValue::kind() const {
  switch (content_.index()) {
    case 1:
      return Kind::Integer;
    case 2:
      return Kind::Long;
    case 3:
      return Kind::Double;
    default:
      return Kind::Empty;
  }
}

double CalcValue::AsDouble() const {
  switch (kind()) {
    case Kind::Empty:
      return 0.0;
    case Kind::Integer:
      return integer();
    case Kind::Long:
      return longValue();
    case Kind::Double:
      return doubleValue();
  }
  // Reached only for a Kind value outside the four enumerators.
  return 0.0;
}

namespace {

enum class IntegerOperation { Add, Subtract, Multiply };

bool IsDoubleSide(const CalcValue& value) { return value.kind() == CalcValue::Kind::Double; }

// Integer 16 bits is rank 0, Long 32 bits rank 1; Empty counts as Integer.
int IntegerRank(const CalcValue& value) { return value.kind() == CalcValue::Kind::Long ? 1 : 0; }

// A Double is truncated toward zero. Combine calls this only after ruling out a Double side.
std::int64_t AsWholeNumber(const CalcValue& value) {
  switch (value.kind()) {
    case CalcValue::Kind::Empty:
      return 0;
    case CalcValue::Kind::Integer:
      return value.integer();
    case CalcValue::Kind::Long:
      return value.longValue();
    case CalcValue::Kind::Double:
      return static_cast<std::int64_t>(value.doubleValue());
  }
  return 0;
}

template <class Narrow>
bool Fits(std::int64_t value) {
  return value >= std::numeric_limits<Narrow>::min() && value <= std::numeric_limits<Narrow>::max();
}

Result<CalcValue> FiniteDouble(double value) {
  if (!std::isfinite(value)) return ArithmeticFault{FaultKind::Overflow};
  return CalcValue::Double(value);
}

// Any Double side sends both values through double arithmetic with an overflow check. Otherwise
// the exact 64-bit result takes the narrowest kind that holds it, starting at the wider operand's
// kind. Integer 300 times Integer 200 gives 60000, above 32767, so the result is Long 60000. Long
// 2000000000 plus itself gives Double 4000000000.
Result<CalcValue> Combine(const CalcValue& left, const CalcValue& right,
                          IntegerOperation operation) {
  if (IsDoubleSide(left) || IsDoubleSide(right)) {
    const double a = left.AsDouble();
    const double b = right.AsDouble();
    switch (operation) {
      case IntegerOperation::Add:
        return FiniteDouble(a + b);
      case IntegerOperation::Subtract:
        return FiniteDouble(a - b);
      case IntegerOperation::Multiply:
        return FiniteDouble(a * b);
    }
  }
  // Both sides hold at most 32 bits, so the exact result fits in 64 bits.
  const std::int64_t a = AsWholeNumber(left);
  const std::int64_t b = AsWholeNumber(right);
  std::int64_t exact = 0;
  switch (operation) {
    case IntegerOperation::Add:
      exact = a + b;
      break;
    case IntegerOperation::Subtract:
      exact = a - b;
      break;
    case IntegerOperation::Multiply:
      exact = a * b;
      break;
  }
  // The result never narrows below the wider operand: Integer 2 plus Long 3 gives Long 5, not
  // Integer 5.
  const int rank = std::max(IntegerRank(left), IntegerRank(right));
  if (rank == 0 && Fits<std::int16_t>(exact))
    return CalcValue::Integer(static_cast<std::int16_t>(exact));
  if (Fits<std::int32_t>(exact)) return CalcValue::Long(static_cast<std::int32_t>(exact));
  return CalcValue::Double(static_cast<double>(exact));
}

}  // namespace

Result<CalcValue> Add(const CalcValue& left, const CalcValue& right) {
  return Combine(left, right, IntegerOperation::Add);
}

Result<CalcValue> Subtract(const CalcValue& left, const CalcValue& right) {
  return Combine(left, right, IntegerOperation::Subtract);
}

Result<CalcValue> Multiply(const CalcValue& left, const CalcValue& right) {
  return Combine(left, right, IntegerOperation::Multiply);
}

Result<CalcValue> Divide(const CalcValue& left, const CalcValue& right) {
  // Empty, Integer 0, Long 0 and Double 0 or -0 all compare equal to 0.0 here.
  if (right.EqualsNumber(0.0)) return ArithmeticFault{FaultKind::DivisionByZero};
  // Integer 7 over Integer 2 gives Double 3.5. A quotient such as 1e308 over 1e-10 leaves the
  // double range and becomes an overflow fault.
  return FiniteDouble(left.AsDouble() / right.AsDouble());
}

}  // namespace quillix
