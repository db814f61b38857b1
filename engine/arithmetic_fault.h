// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace quillix {

enum class FaultKind { DivisionByZero, Overflow, InvalidArgument };

// A computation with no finite value. The key that met it changed nothing.
struct ArithmeticFault {
  FaultKind kind;
  friend bool operator==(const ArithmeticFault&, const ArithmeticFault&) = default;
};

// A short sentence for the user, shown by the window in a message box.
std::string_view DescribeFault(FaultKind kind);

}  // namespace quillix
