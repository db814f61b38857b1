// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "registers.h"

#include <cstddef>
#include <ostream>
#include <string_view>
#include <utility>

#include "number_text.h"

namespace quillix {

namespace {

// How many fields an aggregate has: the most initialisers it accepts. AnyField stands for a
// value of any field's type and is never made, only named in the requires-expression.
struct AnyField {
  template <class T>
  operator T() const;
};

template <class T, class... Fields>
constexpr std::size_t FieldCount() {
  if constexpr (requires { T{std::declval<Fields>()..., AnyField{}}; }) {
    return FieldCount<T, Fields..., AnyField>();
  } else {
    return sizeof...(Fields);
  }
}

constexpr std::size_t ListedRegisters() {
  std::size_t count = 0;
  ForEachRegister([&](const char*, auto) { ++count; });
  return count;
}

// A register without its ForEachRegister line would be left out of every comparison and
// printout without a word.
static_assert(ListedRegisters() == FieldCount<Registers>(),
              "every field of Registers needs its line in ForEachRegister");

std::string Describe(const std::string& text) {
  if (text.size() <= 60) return "\"" + text + "\"";
  return "\"" + text.substr(0, 25) + "..." + text.substr(text.size() - 25) + "\" (" +
         std::to_string(text.size()) + " characters)";
}

std::string Describe(const Display& display) {
  const Rgb& c = display.textColour;
  return "{" + Describe(display.text) + (display.visible ? ", shown" : ", hidden") + ", colour " +
         std::to_string(c.red) + " " + std::to_string(c.green) + " " + std::to_string(c.blue) + "}";
}

std::string Describe(const CalcValue& value) { return DescribeValue(value); }
std::string Describe(std::int32_t value) { return std::to_string(value); }
std::string Describe(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string DescribeRegisters(const Registers& registers) {
  std::string out;
  ForEachRegister([&](std::string_view name, auto member) {
    out += out.empty() ? "{" : ", ";
    out += std::string(name) + " " + Describe(registers.*member);
  });
  return out + "}";
}

std::ostream& operator<<(std::ostream& out, const Registers& registers) {
  return out << DescribeRegisters(registers);
}

std::string RegisterDifferences(const Registers& expected, const Registers& actual) {
  std::string out;
  ForEachRegister([&](std::string_view name, auto member) {
    if (expected.*member == actual.*member) return;
    out += " " + std::string(name) + " expected " + Describe(expected.*member) + " but is " +
           Describe(actual.*member) + ";";
  });
  return out;
}

}  // namespace quillix
