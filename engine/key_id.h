#pragma once

#include <array>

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

inline constexpr std::array kAllKeys = {
    KeyId::Digit0,     KeyId::Digit1,     KeyId::Digit2,  KeyId::Digit3,    KeyId::Digit4,
    KeyId::Digit5,     KeyId::Digit6,     KeyId::Digit7,  KeyId::Digit8,    KeyId::Digit9,
    KeyId::Point,      KeyId::ClearEntry, KeyId::OnOff,   KeyId::Add,       KeyId::Subtract,
    KeyId::Multiply,   KeyId::Divide,     KeyId::Equals,  KeyId::Power,     KeyId::Sin,
    KeyId::Cos,        KeyId::Tan,        KeyId::Ln,      KeyId::Exp,       KeyId::Log,
    KeyId::TenthPower, KeyId::Reciprocal, KeyId::Atan,    KeyId::Factorial, KeyId::StoreX,
    KeyId::StoreY,     KeyId::RecallX,    KeyId::RecallY, KeyId::ToBinary,  KeyId::ToOctal,
    KeyId::ToHex,      KeyId::FromBinary,
};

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
