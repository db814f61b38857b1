#pragma once

#include <cstdint>
#include <string>

#include "calc_engine.h"
#include "calc_value.h"
#include "display.h"
#include "key_outcome.h"

// The engine as seen by the tests: its registers as one comparable value, and key
// outcomes as short texts. No GoogleTest here, so the fuzz targets can link it.
namespace quillix {

// Everything a key may change, for before-and-after comparisons.
struct EngineState {
  std::string text;
  bool visible = true;
  Rgb textColour;
  std::string opName;
  CalcValue firstOperand;
  CalcValue secondOperand;
  CalcValue captureMark;
  CalcValue powerPending;
  CalcValue powerBase;
  CalcValue powerExponent;
  CalcValue memoryX;
  std::int32_t memoryY = 0;
  bool operandCaptured = false;
  friend bool operator==(const EngineState&, const EngineState&) = default;
};

EngineState StateOf(const CalcEngine& engine);

// Every field, for failure messages.
std::string DescribeState(const EngineState& state);

// "none", "message Overflow", "fault DivisionByZero", ...
std::string DescribeOutcome(const KeyOutcome& outcome);

}  // namespace quillix
