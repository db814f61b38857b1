// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>

namespace quillix {

// Every key of the calculator. The window maps clicks and typed characters to these.
enum class KeyId {
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Point,
  ClearEntry,
  OnOff,
  Add,
  Subtract,
  Multiply,
  Divide,
  Equals,
  Power,
  Sin,
  Cos,
  Tan,
  Ln,
  Exp,
  Log,
  TenthPower,
  Reciprocal,
  Atan,
  Factorial,
  StoreX,
  StoreY,
  RecallX,
  RecallY,
  ToBinary,
  ToOctal,
  ToHex,
  FromBinary,
};

// The last key above: every key is listed once, in order, from Digit0 to it. A key added after
// it fails the check beside the test notation (tests/support/key_notation.cpp) until this line
// names the new last key.
inline constexpr KeyId kLastKey = KeyId::FromBinary;

inline constexpr auto kAllKeys = [] {
  std::array<KeyId, static_cast<std::size_t>(kLastKey) + 1> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<KeyId>(i);
  return keys;
}();

constexpr bool IsDigit(KeyId key) { return key >= KeyId::Digit0 && key <= KeyId::Digit9; }

// The digit key for 0..9.
constexpr KeyId DigitKey(int digit) {
  return static_cast<KeyId>(static_cast<int>(KeyId::Digit0) + digit);
}

// The character an entry key appends to the display ('0'..'9' or '.'), or 0 for other keys.
constexpr char EntryCharacter(KeyId key) {
  if (IsDigit(key))
    return static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(KeyId::Digit0)));
  return key == KeyId::Point ? '.' : '\0';
}

}  // namespace quillix
