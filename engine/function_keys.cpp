// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include <cmath>

#include "base_conversion.h"
#include "calc_engine.h"
#include "number_text.h"

namespace quillix {

namespace {

// 170! is the largest factorial within the double range.
constexpr double kLargestFactorialArgument = 170.0;

// Turns an infinite or NaN result into an overflow fault, so nothing beyond the double range
// reaches the display.
Result<double> Finite(double value) {
  if (!std::isfinite(value)) return ArithmeticFault{FaultKind::Overflow};
  return value;
}

Result<double> PositiveArgument(double x) {
  // Written as a negated comparison so that NaN fails along with zero and negatives.
  if (!(x > 0.0)) return ArithmeticFault{FaultKind::InvalidArgument};
  return x;
}

}  // namespace

KeyOutcome CalcEngine::ApplyScientific(ScientificFunction function) {
  // A display that does not read as a number returns its fault before any register changes.
  const Result<double> read = ReadDisplayNumber(registers_.display.text);
  if (!read.ok()) return read.fault();
  const double x = read.value();
  switch (function) {
    case ScientificFunction::Sin:
      return ShowResult(std::sin(x));
    case ScientificFunction::Cos:
      return ShowResult(std::cos(x));
    case ScientificFunction::Tan:
      return ShowResult(std::tan(x));
    case ScientificFunction::Atan:
      return ShowResult(std::atan(x));
    case ScientificFunction::Exp:
      return ShowResult(Finite(std::exp(x)));
    case ScientificFunction::TenthPower:
      // Overflows once the magnitude of x passes roughly 6.3e30; 1e31 would give 1e310 and a
      // fault.
      return ShowResult(Finite(std::pow(x, 10.0)));
    case ScientificFunction::Ln:
      if (!PositiveArgument(x).ok()) return ArithmeticFault{FaultKind::InvalidArgument};
      return ShowResult(std::log(x));
    case ScientificFunction::Log:
      // The natural logarithm over that of 10, as the key has always worked; 15 digits
      // hide the last-bit difference from a base-10 routine (Log 1000 shows 3).
      if (!PositiveArgument(x).ok()) return ArithmeticFault{FaultKind::InvalidArgument};
      return ShowResult(std::log(x) / std::log(10.0));
    case ScientificFunction::Reciprocal:
      if (x == 0.0) return ArithmeticFault{FaultKind::DivisionByZero};
      // Finite still matters after the zero check: a tiny x such as 1e-310 gives an infinite
      // reciprocal.
      return ShowResult(Finite(1.0 / x));
  }
  // Reached only for a value outside the enumerators; the empty outcome asks nothing of the
  // window.
  return {};
}

KeyOutcome CalcEngine::Factorial() {
  const Result<double> read = ReadDisplayNumber(registers_.display.text);
  if (!read.ok()) return read.fault();
  const double n = read.value();
  // Set before the range check, so the Overflow message for n above 170 still leaves captureMark
  // holding n.
  registers_.captureMark = CalcValue::Double(n);
  if (n > kLargestFactorialArgument) return MessageRequest{"Overflow"};

  // The factors run from 1 up to the whole part of n; below 1 the product stays 1.
  CalcValue product = CalcValue::Integer(1);
  // Truncation drops the fraction, and anything below 1 gives no factor. For example, 5.7
  // multiplies 1 through 5 to Integer 120, and -3 leaves 1. Since n is at most 170 here, the count
  // fits in 16 bits.
  const auto lastFactor = n >= 1.0 ? static_cast<std::int16_t>(std::trunc(n)) : std::int16_t{0};
  // The product widens by Multiply's rules: 8! = 40320 passes 32767 and becomes Long, and 13!
  // passes the 32-bit range and becomes Double.
  for (std::int16_t counter = 1; counter <= lastFactor; ++counter) {
    // Cannot fault: 170! is within the double range.
    product = Multiply(CalcValue::Integer(counter), product).value();
  }
  registers_.display.text = FormatValue(product);
  return {};
}

KeyOutcome CalcEngine::StoreX() {
  const Result<CalcValue> number = DisplayNumber();
  if (!number.ok()) return number.fault();
  // Keeps the kind DisplayNumber gives rather than rounding, unlike StoreY.
  registers_.memoryX = number.value();
  return {};
}

KeyOutcome CalcEngine::StoreY() {
  const Result<double> read = ReadDisplayNumber(registers_.display.text);
  if (!read.ok()) return read.fault();
  // A half goes to the even neighbour: 2.5 stores 2 and 3.5 stores 4. Beyond the 32-bit range, the
  // fault leaves memoryY as it was.
  const Result<std::int32_t> rounded = RoundToLong(read.value());
  if (!rounded.ok()) return rounded.fault();
  registers_.memoryY = rounded.value();
  return {};
}

KeyOutcome CalcEngine::RecallX() {
  // An Empty memoryX shows as empty text.
  registers_.display.text = FormatValue(registers_.memoryX);
  registers_.firstOperand = registers_.memoryX;
  // The recalled number starts a calculation of its own, like an operator key.
  registers_.operandCaptured = false;
  return {};
}

KeyOutcome CalcEngine::RecallY() {
  registers_.display.text = FormatLong(registers_.memoryY);
  registers_.firstOperand = CalcValue::Long(registers_.memoryY);
  registers_.operandCaptured = false;
  return {};
}

KeyOutcome CalcEngine::ConvertToBase(int base) {
  const Result<std::string> digits = WholeNumberInBase(registers_.display.text, base);
  if (!digits.ok()) return digits.fault();
  registers_.display.text = digits.value();
  return {};
}

KeyOutcome CalcEngine::ConvertFromBinary() {
  const Result<std::int32_t> number = ReadBinaryText(registers_.display.text);
  // A text that does not read as binary returns its fault with the display untouched.
  if (!number.ok()) return number.fault();
  registers_.display.text = FormatLong(number.value());
  return {};
}

}  // namespace quillix
