// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "calc_value.h"
#include "display.h"
#include "key_id.h"
#include "key_outcome.h"
#include "registers.h"
#include "result.h"

namespace quillix {

// The calculator behind the main window: the display plus a handful of registers.
// Every key goes through PressKey; a key either completes or changes nothing.
class CalcEngine {
 public:
  CalcEngine();

  KeyOutcome PressKey(KeyId key) noexcept;

  const Display& display() const { return registers_.display; }
  void SetTextColour(Rgb colour) { registers_.display.textColour = colour; }

  const Registers& registers() const { return registers_; }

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

  Registers registers_;
};

}  // namespace quillix
