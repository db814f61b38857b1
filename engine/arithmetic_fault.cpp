// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "arithmetic_fault.h"

namespace quillix {

std::string_view DescribeFault(FaultKind kind) {
  switch (kind) {
    case FaultKind::DivisionByZero:
      return "Cannot divide by zero.";
    case FaultKind::Overflow:
      return "The number is too large.";
    case FaultKind::InvalidArgument:
      return "This key cannot take that number.";
  }
  // This line is reached only for a value outside the three named kinds. It returns an empty
  // sentence.
  return {};
}

}  // namespace quillix
