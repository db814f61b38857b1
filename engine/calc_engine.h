#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc_value.h"
#include "display.h"
#include "key_id.h"
#include "key_outcome.h"
#include "result.h"

namespace quillix {

// The calculator behind the main window: the display plus a handful of registers.
// Every key goes through PressKey; a key either completes or changes nothing.
class CalcEngine {
 public:
  CalcEngine();

  KeyOutcome PressKey(KeyId key) noexcept;

  const Display& display() const { return display_; }
  void SetTextColour(Rgb colour) { display_.textColour = colour; }

  // Read access to the registers.
  const std::string& opName() const { return opName_; }
  const CalcValue& firstOperand() const { return firstOperand_; }
  const CalcValue& secondOperand() const { return secondOperand_; }
  const CalcValue& captureMark() const { return captureMark_; }
  const CalcValue& powerPending() const { return powerPending_; }
  const CalcValue& powerBase() const { return powerBase_; }
  const CalcValue& powerExponent() const { return powerExponent_; }
  const CalcValue& memoryX() const { return memoryX_; }
  std::int32_t memoryY() const { return memoryY_; }
  // Whether the current calculation has already kept its operand for repeated equals.
  bool operandCaptured() const { return operandCaptured_; }

 private:
  // Entry, operators, equals and power (calc_engine.cpp).
  void AppendEntryCharacter(char character);
  void ClearEntry();
  void SwitchDisplay();
  KeyOutcome StartOperation(std::string_view operationWord);
  KeyOutcome StartPower();
  KeyOutcome Equals();
  KeyOutcome FinishPower();
  KeyOutcome RepeatableOperation();

  // Function keys (function_keys.cpp).
  enum class ScientificFunction { Sin, Cos, Tan, Ln, Exp, Log, TenthPower, Reciprocal, Atan };
  KeyOutcome ApplyScientific(ScientificFunction function);
  KeyOutcome Factorial();
  KeyOutcome StoreX();
  KeyOutcome StoreY();
  KeyOutcome RecallX();
  KeyOutcome RecallY();
  KeyOutcome ConvertToBase(int base);
  KeyOutcome ConvertFromBinary();

  Result<CalcValue> DisplayNumber() const;
  // Shows a number computed by a key, or passes its fault on with nothing changed.
  KeyOutcome ShowResult(const Result<double>& result);

  Display display_;
  std::string opName_;
  CalcValue firstOperand_ = CalcValue::Integer(0);
  CalcValue secondOperand_;
  CalcValue captureMark_;
  CalcValue powerPending_;
  CalcValue powerBase_;
  CalcValue powerExponent_;
  CalcValue memoryX_;
  std::int32_t memoryY_ = 0;
  bool operandCaptured_ = false;
};

}  // namespace quillix
