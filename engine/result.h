// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <utility>
#include <variant>

#include "arithmetic_fault.h"

namespace quillix {

// A value or the fault that prevented it. Faults travel as values so that nothing
// thrown can cross PressKey.
template <class T>
class Result {
 public:
  Result(T value) : content_(std::move(value)) {}     // NOLINT: implicit on purpose
  Result(ArithmeticFault fault) : content_(fault) {}  // NOLINT: implicit on purpose

  bool ok() const { return content_.index() == 0; }
  // Asking for what is not held throws std::bad_variant_access: a slip, never a silent value.
  const T& value() const { return std::get<T>(content_); }
  ArithmeticFault fault() const { return std::get<ArithmeticFault>(content_); }

 private:
  std::variant<T, ArithmeticFault> content_;
};

}  // namespace quillix
