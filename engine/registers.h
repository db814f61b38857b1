// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "calc_value.h"
#include "display.h"

namespace quillix {

// Everything a key may change: the display and the engine's registers, as one value that
// snapshots, comparisons and failure messages share. A register is added here and in
// ForEachRegister below, and nowhere else; registers.cpp stops the build when the two differ.
struct Registers {
  Display display;
  // A word, not an enum, by design: equals compares it with "division", "addition", ... in turn.
  std::string opName;
  CalcValue firstOperand = CalcValue::Integer(0);
  CalcValue secondOperand;
  // Kept though never read: equals and factorial write it; operandCaptured decides the repeat.
  CalcValue captureMark;
  CalcValue powerPending;
  CalcValue powerBase;
  CalcValue powerExponent;
  CalcValue memoryX;
  std::int32_t memoryY = 0;
  // Whether the current calculation has already kept its operand for repeated equals.
  bool operandCaptured = false;

  friend bool operator==(const Registers&, const Registers&) = default;
};

// Calls visit(name, member) for every field, in declaration order: the list that printing and
// the field-by-field comparison walk.
template <class Visit>
constexpr void ForEachRegister(Visit&& visit) {
  visit("display", &Registers::display);
  visit("opName", &Registers::opName);
  visit("firstOperand", &Registers::firstOperand);
  visit("secondOperand", &Registers::secondOperand);
  visit("captureMark", &Registers::captureMark);
  visit("powerPending", &Registers::powerPending);
  visit("powerBase", &Registers::powerBase);
  visit("powerExponent", &Registers::powerExponent);
  visit("memoryX", &Registers::memoryX);
  visit("memoryY", &Registers::memoryY);
  visit("operandCaptured", &Registers::operandCaptured);
}

// Every field: {display {"12.5", shown, colour 0 0 0}, opName "", firstOperand Integer 0, ...}.
// A long display text is shown by its ends and its length.
std::string DescribeRegisters(const Registers& registers);
std::ostream& operator<<(std::ostream& out, const Registers& registers);

// The fields that differ, each as " name expected X but is Y;"; empty when none does.
std::string RegisterDifferences(const Registers& expected, const Registers& actual);

}  // namespace quillix
