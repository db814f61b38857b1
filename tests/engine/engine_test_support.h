#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc_engine.h"
#include "calc_value.h"

namespace quillix {

// Lets GoogleTest print register values in failure messages.
inline void PrintTo(const CalcValue& value, std::ostream* out) { *out << DescribeValue(value); }

// Key sequences in a compact notation: digits and "." as typed, + - * / = for the
// operators, ^ for the power key, C for CE, O for ON, and bracketed names for the
// function keys, e.g. "2+9[sin]=" or "255[i2h]".
std::vector<KeyId> ParseKeys(std::string_view notation);

// Presses every key and returns the outcome of the last one.
KeyOutcome PressKeys(CalcEngine& engine, std::string_view notation);

// "none", "message Overflow", "fault DivisionByZero", ...
std::string DescribeOutcome(const KeyOutcome& outcome);

// Everything a key may change, for before-and-after comparisons.
struct EngineSnapshot {
  std::string text;
  bool visible;
  std::string opName;
  CalcValue firstOperand;
  CalcValue secondOperand;
  CalcValue captureMark;
  CalcValue powerPending;
  CalcValue powerBase;
  CalcValue powerExponent;
  CalcValue memoryX;
  std::int32_t memoryY;
  bool operandCaptured;
  friend bool operator==(const EngineSnapshot&, const EngineSnapshot&) = default;
};

EngineSnapshot TakeSnapshot(const CalcEngine& engine);
void PrintTo(const EngineSnapshot& snapshot, std::ostream* out);

}  // namespace quillix
