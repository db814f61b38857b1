#include "key_notation.h"

#include <map>
#include <stdexcept>

namespace quillix {

std::string KeyNotation(KeyId key) {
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
      return std::string(1, EntryCharacter(key));
    case KeyId::ClearEntry:
      return "C";
    case KeyId::OnOff:
      return "O";
    case KeyId::Add:
      return "+";
    case KeyId::Subtract:
      return "-";
    case KeyId::Multiply:
      return "*";
    case KeyId::Divide:
      return "/";
    case KeyId::Equals:
      return "=";
    case KeyId::Power:
      return "^";
    case KeyId::Sin:
      return "[sin]";
    case KeyId::Cos:
      return "[cos]";
    case KeyId::Tan:
      return "[tan]";
    case KeyId::Ln:
      return "[ln]";
    case KeyId::Exp:
      return "[e]";
    case KeyId::Log:
      return "[log]";
    case KeyId::TenthPower:
      return "[^10]";
    case KeyId::Reciprocal:
      return "[1/x]";
    case KeyId::Atan:
      return "[atan]";
    case KeyId::Factorial:
      return "[n!]";
    case KeyId::StoreX:
      return "[x]";
    case KeyId::StoreY:
      return "[y]";
    case KeyId::RecallX:
      return "[callx]";
    case KeyId::RecallY:
      return "[cally]";
    case KeyId::ToBinary:
      return "[i2b]";
    case KeyId::ToOctal:
      return "[i2o]";
    case KeyId::ToHex:
      return "[i2h]";
    case KeyId::FromBinary:
      return "[b2i]";
  }
  return "?";
}

std::string KeysNotation(const std::vector<KeyId>& keys) {
  std::string notation;
  for (const KeyId key : keys) notation += KeyNotation(key);
  return notation;
}

namespace {

// Built from KeyNotation, so reading and writing the notation cannot drift apart.
const std::map<std::string, KeyId, std::less<>>& KeysByNotation() {
  static const std::map<std::string, KeyId, std::less<>> keys = [] {
    std::map<std::string, KeyId, std::less<>> byNotation;
    for (const KeyId key : kAllKeys) byNotation.emplace(KeyNotation(key), key);
    return byNotation;
  }();
  return keys;
}

}  // namespace

std::vector<KeyId> ParseKeys(std::string_view notation) {
  std::vector<KeyId> keys;
  for (std::size_t at = 0; at < notation.size();) {
    std::size_t length = 1;
    if (notation[at] == '[') {
      const std::size_t close = notation.find(']', at);
      if (close == std::string_view::npos)
        throw std::invalid_argument("unclosed [ in key notation");
      length = close - at + 1;
    }
    const std::string_view name = notation.substr(at, length);
    const auto found = KeysByNotation().find(name);
    if (found == KeysByNotation().end())
      throw std::invalid_argument("unknown key " + std::string(name));
    keys.push_back(found->second);
    at += length;
  }
  return keys;
}

}  // namespace quillix
