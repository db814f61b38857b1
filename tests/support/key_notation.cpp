// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "key_notation.h"

#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace quillix {

std::string KeyNotation(KeyId key) {
  switch (key) {
    // The characters are written out here rather than asked of the engine, so the
    // notation of a test cannot share a fault of the key it checks.
    case KeyId::Digit0:
      return "0";
    case KeyId::Digit1:
      return "1";
    case KeyId::Digit2:
      return "2";
    case KeyId::Digit3:
      return "3";
    case KeyId::Digit4:
      return "4";
    case KeyId::Digit5:
      return "5";
    case KeyId::Digit6:
      return "6";
    case KeyId::Digit7:
      return "7";
    case KeyId::Digit8:
      return "8";
    case KeyId::Digit9:
      return "9";
    case KeyId::Point:
      return ".";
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

void PrintTo(KeyId key, std::ostream* os) { *os << "key " << KeyNotation(key); }

std::string KeysNotation(const std::vector<KeyId>& keys) {
  std::string notation;
  for (const KeyId key : keys) notation += KeyNotation(key);
  return notation;
}

namespace {

// A named enumerator is printed by name in __PRETTY_FUNCTION__ (GCC and Clang), any other
// value of the enum as a cast: "key = quillix::KeyId::Sin" against "key = (quillix::KeyId)37".
template <KeyId key>
constexpr bool IsNamedKey() {
  return std::string_view(__PRETTY_FUNCTION__).find("(quillix::KeyId)") == std::string_view::npos;
}
static_assert(IsNamedKey<KeyId::Digit0>() && !IsNamedKey<static_cast<KeyId>(1000)>(),
              "the compiler no longer names enumerators this way");

// kAllKeys ends at the last key: the value after kLastKey is no key.
static_assert(!IsNamedKey<static_cast<KeyId>(kAllKeys.size())>(),
              "a key follows kLastKey: make kLastKey name it");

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

std::vector<NamedKeys> ParseKeyList(std::istream& lines) {
  std::vector<NamedKeys> list;
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    NamedKeys named;
    std::string notation, more;
    if (!(words >> named.name) || named.name.front() == '#') continue;
    try {
      if (!(words >> notation) || words >> more)
        throw std::invalid_argument("a name and then the keys, nothing more");
      named.keys = ParseKeys(notation);
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument("line " + std::to_string(number) + ": " + error.what());
    }
    list.push_back(std::move(named));
  }
  return list;
}

}  // namespace quillix
