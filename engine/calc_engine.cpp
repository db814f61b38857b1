// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "calc_engine.h"

#include <cmath>
#include <string_view>

#include "number_text.h"

namespace quillix {

namespace {

// The operator keys store these words in `opName`. `RepeatableOperation` compares against the same
// constants to choose the combining function.
constexpr std::string_view kAddition = "addition";
constexpr std::string_view kSubtraction = "subtraction";
constexpr std::string_view kMultiplication = "multiplication";
constexpr std::string_view kDivision = "division";

}  // namespace

CalcEngine::CalcEngine() = default;

KeyOutcome CalcEngine::PressKey(KeyId key) noexcept {
  switch (key) {
    case KeyId::Digit0:
    case KeyId::Digit1:
    case KeyId::Digit2:
    case KeyId::Digit3:
    case KeyId::Digit4:
    case KeyId::Digit5:
    case KeyId::Digit6:
    case KeyId::Digit7:
    case KeyId::Digit8:
    case KeyId::Digit9:
    case KeyId::Point:
      // Characters are appended with no check and the text is not read until another key needs its
      // number. The append reuses the string's storage, so typing costs no copy of the text.
      AppendEntryCharacter(EntryCharacter(key));
      return {};
    case KeyId::ClearEntry:
      ClearEntry();
      return {};
    case KeyId::OnOff:
      SwitchDisplay();
      return {};
    case KeyId::Add:
      return StartOperation(kAddition);
    case KeyId::Subtract:
      return StartOperation(kSubtraction);
    case KeyId::Multiply:
      return StartOperation(kMultiplication);
    case KeyId::Divide:
      return StartOperation(kDivision);
    case KeyId::Equals:
      return Equals();
    case KeyId::Power:
      return StartPower();
    case KeyId::Sin:
      return ApplyScientific(ScientificFunction::Sin);
    case KeyId::Cos:
      return ApplyScientific(ScientificFunction::Cos);
    case KeyId::Tan:
      return ApplyScientific(ScientificFunction::Tan);
    case KeyId::Ln:
      return ApplyScientific(ScientificFunction::Ln);
    case KeyId::Exp:
      return ApplyScientific(ScientificFunction::Exp);
    case KeyId::Log:
      return ApplyScientific(ScientificFunction::Log);
    case KeyId::TenthPower:
      return ApplyScientific(ScientificFunction::TenthPower);
    case KeyId::Reciprocal:
      return ApplyScientific(ScientificFunction::Reciprocal);
    case KeyId::Atan:
      return ApplyScientific(ScientificFunction::Atan);
    case KeyId::Factorial:
      return Factorial();
    case KeyId::StoreX:
      return StoreX();
    case KeyId::StoreY:
      return StoreY();
    case KeyId::RecallX:
      return RecallX();
    case KeyId::RecallY:
      return RecallY();
    case KeyId::ToBinary:
      return ConvertToBase(2);
    case KeyId::ToOctal:
      return ConvertToBase(8);
    case KeyId::ToHex:
      return ConvertToBase(16);
    case KeyId::FromBinary:
      return ConvertFromBinary();
  }
  return {};
}

// Every key that takes the display's number reads it here. A fault from reading passes out before
// the key changes anything.
Result<CalcValue> CalcEngine::DisplayNumber() const {
  const Result<double> number = ReadDisplayNumber(registers_.display.text);
  if (!number.ok()) return number.fault();
  return CalcValue::Double(number.value());
}

KeyOutcome CalcEngine::ShowResult(const Result<double>& result) {
  if (!result.ok()) return result.fault();
  // The display changes only when the result has a value. On a fault, the old text stays.
  registers_.display.text = FormatDouble(result.value());
  return {};
}

void CalcEngine::AppendEntryCharacter(char character) {
  registers_.display.text.push_back(character);
}

void CalcEngine::ClearEntry() { registers_.display.text.clear(); }

void CalcEngine::SwitchDisplay() {
  registers_.display.visible = !registers_.display.visible;
  // Switching clears the text both when turning the display off and when turning it on.
  registers_.display.text.clear();
}

KeyOutcome CalcEngine::StartOperation(std::string_view operationWord) {
  const Result<CalcValue> number = DisplayNumber();
  if (!number.ok()) return number.fault();
  // The operator word, the first operand and the cleared entry are set only after the display
  // reads without fault, so a failed operator key leaves the pending operation as it was.
  registers_.opName = operationWord;
  registers_.firstOperand = number.value();
  registers_.display.text.clear();
  // A new calculation keeps its own operand at its first equals.
  registers_.operandCaptured = false;
  return {};
}

KeyOutcome CalcEngine::StartPower() {
  // While a power is pending (`powerPending` is 1), a further power key is ignored. Equals ends
  // the pending state.
  if (!registers_.powerPending.EqualsNumber(0.0)) return {};
  const Result<CalcValue> base = DisplayNumber();
  if (!base.ok()) return base.fault();
  registers_.powerBase = base.value();
  registers_.display.text.clear();
  registers_.powerPending = CalcValue::Integer(1);
  return {};
}

KeyOutcome CalcEngine::Equals() {
  // A pending power takes precedence over any pending operator, which stays stored for a later
  // equals.
  if (registers_.powerPending.EqualsNumber(1.0)) return FinishPower();
  return RepeatableOperation();
}

KeyOutcome CalcEngine::FinishPower() {
  const Result<CalcValue> exponentRead = DisplayNumber();
  if (!exponentRead.ok()) return exponentRead.fault();
  const double base = registers_.powerBase.AsDouble();
  const double exponent = exponentRead.value().AsDouble();
  // A negative base with a fractional exponent, such as (-8)^0.5, has no real value. A zero base
  // with a negative exponent divides by zero. Both are refused before calling pow.
  if (base < 0.0 && exponent != std::trunc(exponent))
    return ArithmeticFault{FaultKind::InvalidArgument};
  if (base == 0.0 && exponent < 0.0) return ArithmeticFault{FaultKind::DivisionByZero};
  const double power = std::pow(base, exponent);
  if (std::isnan(power)) return ArithmeticFault{FaultKind::InvalidArgument};
  if (std::isinf(power)) return ArithmeticFault{FaultKind::Overflow};

  registers_.powerExponent = exponentRead.value();
  registers_.display.text = FormatValue(CalcValue::Double(power));
  // The pending state is cleared only on success, so after a fault the next equals tries the power
  // again with the new exponent.
  registers_.powerPending = CalcValue::Integer(0);
  return {};
}

KeyOutcome CalcEngine::RepeatableOperation() {
  Result<CalcValue> (*combine)(const CalcValue&, const CalcValue&) = nullptr;
  if (registers_.opName == kDivision) {
    combine = Divide;
  } else if (registers_.opName == kAddition) {
    combine = Add;
  } else if (registers_.opName == kSubtraction) {
    combine = Subtract;
  } else if (registers_.opName == kMultiplication) {
    combine = Multiply;
  } else {
    // Any other `opName` means no operator key has been pressed yet.
    return {};  // no operator key yet
  }

  const Result<CalcValue> displayNumber = DisplayNumber();
  if (!displayNumber.ok()) return displayNumber.fault();
  const Result<CalcValue> result = combine(registers_.firstOperand, displayNumber.value());
  if (!result.ok()) return result.fault();

  // The first equals of a calculation keeps its display number; every later equals
  // combines that kept number with the result on the display.
  if (!registers_.operandCaptured) {
    // Example: for 5 + 3 =, the first equals computes 8, keeps 3 here, and the next line makes 3
    // the first operand. A second equals then adds 3 and the displayed 8 to give 11.
    registers_.secondOperand = displayNumber.value();
    registers_.operandCaptured = true;
  }
  registers_.captureMark = CalcValue::Integer(2);
  registers_.display.text = FormatValue(result.value());  // a Double: the display number is one
  // Each equals replaces the first operand with the kept operand, so repeated equals keep applying
  // it to the new result.
  registers_.firstOperand = registers_.secondOperand;
  return {};
}

}  // namespace quillix
