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
// The line above each field says which rule reads it, or that it is kept for the record: written
// by its keys as the calculator's registers always were, read by no key, so nothing the user
// sees depends on it and tests check what the keys show instead.
struct Registers {
  // What the user sees: the text, whether the display is on, the colour of the numbers.
  Display display;
  // Equals: the operation it performs, a word that it compares with "division", ... in turn.
  std::string opName;
  // Equals: the left operand; an operator key or a recall sets it, each equals the kept operand.
  CalcValue firstOperand = CalcValue::Integer(0);
  // Repeated equals: the display number that the first equals of a calculation kept.
  CalcValue secondOperand;
  // Kept for the record: equals writes Integer 2, the factorial key its argument.
  CalcValue captureMark;
  // Power: 1 while the power key waits for its exponent, so that equals finishes the power.
  CalcValue powerPending;
  // Power: the base, the number the power key read.
  CalcValue powerBase;
  // Kept for the record: the exponent of the last power.
  CalcValue powerExponent;
  // Memory X: Store X writes the display number, Call X shows it and makes it the left operand.
  CalcValue memoryX;
  // Memory Y: Store Y writes the display rounded to a whole number, Call Y shows it likewise.
  std::int32_t memoryY = 0;
  // Repeated equals: whether secondOperand is kept yet; an operator key or a recall clears it.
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
